#include "platform/backend/net/WebSocketTransport.h"

#include "platform/backend/net/Beast.h"

namespace backend {

using namespace backend::net;

struct WebSocketTransport::Line {
    asio::io_context context;
    std::optional<websocket::stream<beast::tcp_stream>> ws;
    beast::flat_buffer buffer;

    // Runs one operation to its end or to the timeout; a timed-out line is closed.
    template <typename Start>
    beast::error_code wait(Start start, std::chrono::milliseconds timeout = answer_timeout) {
        std::optional<beast::error_code> result;
        start([&result](beast::error_code failed, auto&&...) { result = failed; });
        context.restart();
        context.run_for(timeout);
        if (result) return *result;
        beast::error_code ignored;
        beast::get_lowest_layer(*ws).socket().close(ignored);
        context.restart();
        context.run();
        return asio::error::timed_out;
    }

    bool open(const Endpoint& server) {
        beast::error_code failed;
        tcp::resolver resolver(context);
        const auto found = resolver.resolve(server.host, std::to_string(server.port), failed);
        if (failed) return false;
        ws.emplace(context);
        ws->read_message_max(wire::max_answer_bytes);
        if (wait([&](auto done) { beast::get_lowest_layer(*ws).async_connect(found, done); })) return false;
        beast::get_lowest_layer(*ws).socket().set_option(tcp::no_delay(true), failed);
        if (wait([&](auto done) { ws->async_handshake(server.text(), "/", done); })) return false;
        ws->binary(true);
        return true;
    }
};

WebSocketTransport::WebSocketTransport(Endpoint server, std::function<bool()> reachable)
    : server_(std::move(server)), reachable_(std::move(reachable)) {}

WebSocketTransport::~WebSocketTransport() {
    // A goodbye, but the game does not wait long for a server that no longer answers.
    if (line_ && line_->ws && line_->ws->is_open())
        line_->wait([&](auto done) { line_->ws->async_close(websocket::close_code::normal, done); },
                    std::chrono::milliseconds(500));
}

Reply WebSocketTransport::send(const Request& request) {
    if (reachable_ && !reachable_()) return Reply{false, "", "unreachable"};
    const auto answer = exchange(wire::call_frame(0, request));
    if (!answer) return Reply{false, "", "no answer from the server"};
    try {
        return wire::reply_of(*answer);
    } catch (const nlohmann::json::exception&) {
        return Reply{false, "", "a broken answer from the server"};
    }
}

void WebSocketTransport::submit(Request request, std::function<void(Reply)> done) {
    answered_.emplace_back(std::move(done), send(request));
}

void WebSocketTransport::drain() {
    auto batch = std::move(answered_);
    answered_.clear();
    for (auto& [done, reply] : batch)
        if (done) done(std::move(reply));
}

wire::OperatorAnswer WebSocketTransport::run_operator(const std::string& key,
                                                      const std::vector<std::string>& args) {
    const auto answer = exchange(wire::operator_frame(0, key, args));
    if (!answer) return {1, "", "no answer from the server at " + server_.text() + "\n"};
    try {
        return wire::operator_answer_of(*answer);
    } catch (const nlohmann::json::exception&) {
        return {1, "", "a broken answer from the server\n"};
    }
}

std::optional<nlohmann::json> WebSocketTransport::exchange(nlohmann::json frame) {
    const int64_t id = next_id_++;
    frame["id"] = id;
    return round_trip(wire::encode(std::move(frame)), id);
}

std::optional<nlohmann::json> WebSocketTransport::exchange_raw(const wire::Bytes& bytes) {
    return round_trip(bytes, nullptr);
}

std::optional<nlohmann::json> WebSocketTransport::round_trip(const wire::Bytes& bytes,
                                                             const nlohmann::json& id) {
    if (!line_ || !line_->ws || !line_->ws->is_open()) {
        line_ = std::make_unique<Line>();
        if (!line_->open(server_)) {
            line_.reset();
            return std::nullopt;
        }
    }
    Line& line = *line_;
    auto lost = [&] {
        close_code_ = line.ws->reason().code;
        line_.reset();
        return std::nullopt;
    };
    if (line.wait([&](auto done) { line.ws->async_write(asio::buffer(bytes), done); })) return lost();
    // Answers come in the order of the calls; one without an id answers a frame the server could not read.
    for (;;) {
        line.buffer.clear();
        if (line.wait([&](auto done) { line.ws->async_read(line.buffer, done); })) return lost();
        const auto data = line.buffer.cdata();
        auto decoded =
            wire::decode({static_cast<const char*>(data.data()), data.size()}, wire::max_answer_bytes);
        if (!decoded.accepted()) return lost();
        const auto answered = decoded.frame.find("id");
        if (id.is_null() || answered == decoded.frame.end() || *answered == id)
            return std::move(decoded.frame);
    }
}

}  // namespace backend
