#include "platform/backend/net/WebSocketTransport.h"

#include <algorithm>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <variant>

#include "engine/core/Log.h"
#include "platform/backend/net/Beast.h"

namespace backend {

using namespace backend::net;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds watch_period{50};
// With no frame for this long the line pings the server, and with none for twice as long it is lost.
constexpr std::chrono::seconds idle_timeout{6};

Reply unanswered(const char* why) { return Reply{false, "", why}; }

Pushed line_state(const char* state) { return Pushed{"line", {{"state", state}}}; }

using PlainLine = websocket::stream<beast::tcp_stream>;
using TlsLine = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// The certificates a TLS server's must chain to: the given file's, else the system's. Nothing when the
// file does not load, and then no line opens.
std::optional<asio::ssl::context> client_tls(const Endpoint& server) {
    asio::ssl::context tls(asio::ssl::context::tls_client);
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                    asio::ssl::context::no_tlsv1_1);
    tls.set_verify_mode(asio::ssl::verify_peer);
    beast::error_code bad;
    if (server.certificate_authority.empty())
        tls.set_default_verify_paths(bad);
    else
        tls.load_verify_file(server.certificate_authority, bad);
    if (bad) {
        engine::log("backend line: can't load the certificates to check the server's: " + bad.message());
        return std::nullopt;
    }
    return tls;
}

}  // namespace

// Everything below the game's side runs on the line's own thread: the socket, the calls on their way
// and the timers. The two sides meet only in `post` (game to line) and the inbox (line to game).
struct WebSocketTransport::Line {
    // What a sent frame led to, on the line's thread: its answer frame, or nothing.
    using Answer = std::function<void(std::optional<nlohmann::json>)>;
    struct Call {
        int64_t id = 0;  // 0: a raw frame, answered by the next answer that names no call of ours
        wire::Bytes bytes;
        Clock::time_point deadline;
        Answer answer;
    };
    struct Arrival {
        int64_t id = 0;
        Reply reply;
        std::optional<Pushed> pushed;
    };

    explicit Line(Endpoint at) : given(std::move(at)), server(given.at(0)) {
        asio::post(context, [this] {
            // Reading the system's certificates takes the disk: on the line's thread, never the game's.
            if (server.tls) tls = client_tls(server);
            open_line();
            watch();
        });
        thread = std::thread([this] { context.run(); });
    }

    ~Line() {
        asio::post(context, [this] {
            stopping = true;
            watch_timer.cancel();
            if (!open) return context.stop();
            // A goodbye, but the game does not wait long for a server that no longer answers.
            on_ws([this](auto& line) {
                line.async_close(websocket::close_code::normal,
                                 [this](beast::error_code) { context.stop(); });
            });
            retry_timer.expires_after(farewell);
            retry_timer.async_wait([this](beast::error_code) { context.stop(); });
        });
        thread.join();
    }

    // Either thread.
    void deliver(Arrival arrival) {
        {
            std::lock_guard held(inbox_mutex);
            inbox.push_back(std::move(arrival));
        }
        arrived.notify_all();
    }
    bool wait_for_arrival(std::chrono::microseconds longest) {
        std::unique_lock held(inbox_mutex);
        return arrived.wait_for(held, longest, [this] { return !inbox.empty(); });
    }
    // The game's thread never waits for the line's, which may be kept from a processor while it hands
    // something in: what is being handed in is then taken at the next drain.
    std::vector<Arrival> take_inbox() {
        std::unique_lock held(inbox_mutex, std::try_to_lock);
        if (!held.owns_lock()) return {};
        return std::exchange(inbox, {});
    }
    void send(int64_t id, std::function<wire::Bytes()> encode, Answer answer) {
        const auto deadline = Clock::now() + answer_timeout;
        asio::post(context, [this, id, encode = std::move(encode), answer = std::move(answer), deadline] {
            add(Call{id, encode(), deadline, answer});
        });
    }

    // The line's thread from here on.
    template <typename Use>
    void on_ws(Use&& use) {
        std::visit(
            [&](auto& line) {
                if (line) use(*line);
            },
            ws);
    }
    void open_line() {
        const int at = ++generation;
        if (server.tls && !tls) return lose(at);
        if (tls)
            ws = std::make_unique<TlsLine>(context, *tls);
        else
            ws = std::make_unique<PlainLine>(context);
        on_ws([](auto& line) {
            line.read_message_max(wire::max_answer_bytes);
            beast::get_lowest_layer(line).expires_after(open_timeout);
        });
        beast::error_code not_numeric;
        const auto address = asio::ip::make_address(server.host, not_numeric);
        if (!not_numeric) return connect(at, std::array{tcp::endpoint(address, server.port)});
        resolver.async_resolve(server.host, std::to_string(server.port),
                               [this, at](beast::error_code failed, tcp::resolver::results_type found) {
                                   if (at != generation) return;
                                   if (failed) return lose(at);
                                   connect(at, found);
                               });
    }
    template <typename Endpoints>
    void connect(int at, const Endpoints& endpoints) {
        on_ws([&](auto& line) {
            beast::get_lowest_layer(line).async_connect(
                endpoints, [this, at, &line](beast::error_code failed, auto&&) {
                    if (at != generation) return;
                    if (failed) return lose(at);
                    beast::error_code ignored;
                    beast::get_lowest_layer(line).socket().set_option(tcp::no_delay(true), ignored);
                    secure(at, line);
                });
        });
    }
    // Over TLS the server shows a certificate for its name, chained to the ones we trust, or the line
    // goes no further.
    template <typename Line>
    void secure(int at, Line& line) {
        if constexpr (std::is_same_v<Line, TlsLine>) {
            auto& tls_line = line.next_layer();
            beast::error_code numeric;
            asio::ip::make_address(server.host, numeric);
            if (numeric) SSL_set_tlsext_host_name(tls_line.native_handle(), server.host.c_str());
            tls_line.set_verify_callback(asio::ssl::host_name_verification(server.host));
            tls_line.async_handshake(asio::ssl::stream_base::client,
                                     [this, at, &line](beast::error_code failed) {
                                         if (at != generation) return;
                                         if (failed) return lose(at);
                                         upgrade(at, line);
                                     });
        } else {
            upgrade(at, line);
        }
    }
    template <typename Line>
    void upgrade(int at, Line& line) {
        line.async_handshake(server.host + ":" + std::to_string(server.port), "/",
                             [this, at](beast::error_code failed) {
                                 if (at != generation) return;
                                 if (failed) return lose(at);
                                 opened(at);
                             });
    }
    void opened(int at) {
        on_ws([](auto& line) {
            beast::get_lowest_layer(line).expires_never();
            websocket::stream_base::timeout timeout{};
            timeout.handshake_timeout = open_timeout;
            timeout.idle_timeout = idle_timeout;
            timeout.keep_alive_pings = true;
            line.set_option(timeout);
            line.binary(true);
        });
        open = tried = true;
        backoff = first_retry;
        if (lost_reported) {
            lost_reported = false;
            deliver({0, {}, line_state("back")});
        }
        read(at);
        write_next();
    }

    void add(Call call) {
        // A call made while the line is down goes unanswered at once; only the first opening is waited for.
        if (!open && tried) return call.answer(std::nullopt);
        unsent.push_back(std::move(call));
        write_next();
    }
    void write_next() {
        if (!open || writing || unsent.empty()) return;
        writing = true;
        being_written = std::move(unsent.front().bytes);
        awaiting.push_back(std::move(unsent.front()));
        unsent.pop_front();
        const int at = generation;
        on_ws([&](auto& line) {
            line.async_write(asio::buffer(being_written), [this, at](beast::error_code failed, std::size_t) {
                if (at != generation) return;
                writing = false;
                if (failed) return lose(at);
                write_next();
            });
        });
    }
    void read(int at) {
        buffer.clear();
        on_ws([&](auto& line) {
            line.async_read(buffer, [this, at](beast::error_code failed, std::size_t) {
                if (at != generation) return;
                if (failed) return lose(at);
                const auto data = buffer.cdata();
                auto decoded = wire::decode({static_cast<const char*>(data.data()), data.size()},
                                            wire::max_answer_bytes);
                // A server that sends what it must not is not one to go on with.
                if (!decoded.accepted()) return lose(at);
                if (decoded.frame["kind"] == "pushed") {
                    if (auto pushed = wire::pushed_of(decoded.frame)) deliver({0, {}, std::move(pushed)});
                } else {
                    answered(std::move(decoded.frame));
                }
                read(at);
            });
        });
    }
    // Answers come in the order of the calls; one that names no call of ours answers the oldest.
    void answered(nlohmann::json frame) {
        if (awaiting.empty()) return;
        const auto id = frame.find("id");
        auto call = std::find_if(awaiting.begin(), awaiting.end(), [&](const Call& c) {
            return c.id != 0 && id != frame.end() && id->is_number_integer() && *id == c.id;
        });
        if (call == awaiting.end()) call = awaiting.begin();
        Answer answer = std::move(call->answer);
        awaiting.erase(call);
        answer(std::move(frame));
    }

    void lose(int at) {
        if (at != generation) return;
        ++generation;
        on_ws([this](auto& line) {
            if (line.reason().code != websocket::close_code::none) close_code = line.reason().code;
            beast::error_code ignored;
            beast::get_lowest_layer(line).socket().close(ignored);
        });
        open = writing = false;
        tried = true;
        // The outage is told before the calls it leaves unanswered, so that no drain hands those over
        // while the game still takes the line for open.
        if (!lost_reported) {
            lost_reported = true;
            deliver({0, {}, line_state("lost")});
        }
        auto lost_calls = std::exchange(awaiting, {});
        for (auto& call : std::exchange(unsent, {})) lost_calls.push_back(std::move(call));
        for (auto& call : lost_calls) call.answer(std::nullopt);
        if (stopping) return;
        // Given several servers, the next one is tried: the one lost may be gone for good.
        server = given.at(++address);
        retry_timer.expires_after(backoff);
        backoff = std::min(backoff * 2, std::chrono::milliseconds(last_retry));
        retry_timer.async_wait([this](beast::error_code cancelled) {
            if (!cancelled && !stopping) open_line();
        });
    }
    // A call past its deadline means the server stopped answering: the line goes, and comes back.
    void watch() {
        watch_timer.expires_after(watch_period);
        watch_timer.async_wait([this](beast::error_code cancelled) {
            if (cancelled || stopping) return;
            const auto now = Clock::now();
            const auto overdue = [now](const Call& call) { return call.deadline < now; };
            if (std::any_of(awaiting.begin(), awaiting.end(), overdue) ||
                std::any_of(unsent.begin(), unsent.end(), overdue))
                lose(generation);
            watch();
        });
    }

    // Game side.
    std::atomic<int64_t> next_id = 1;
    std::atomic<int> close_code = 0;
    std::mutex inbox_mutex;
    std::condition_variable arrived;
    std::vector<Arrival> inbox;

    // Line side.
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> keep_running{context.get_executor()};
    const Endpoint given;
    // The server of `given` the line is on or tries next.
    size_t address = 0;
    Endpoint server;
    tcp::resolver resolver{context};
    std::optional<asio::ssl::context> tls;
    // Empty until the line first opens.
    std::variant<std::unique_ptr<PlainLine>, std::unique_ptr<TlsLine>> ws;
    beast::flat_buffer buffer;
    wire::Bytes being_written;
    std::deque<Call> unsent, awaiting;
    // Each opening of the line has its own number; what a closed one still reports is ignored.
    int generation = 0;
    bool open = false, tried = false, writing = false, lost_reported = false, stopping = false;
    std::chrono::milliseconds backoff = first_retry;
    asio::steady_timer retry_timer{context}, watch_timer{context};
    std::thread thread;
};

WebSocketTransport::WebSocketTransport(Endpoint server, std::function<bool()> reachable)
    : reachable_(std::move(reachable)), line_(std::make_unique<Line>(std::move(server))) {}

WebSocketTransport::~WebSocketTransport() = default;

void WebSocketTransport::submit(Request request, std::function<void(Reply)> done) {
    const int64_t id = line_->next_id++;
    waiting_[id] = std::move(done);
    if (reachable_ && !reachable_()) return line_->deliver({id, unanswered("unreachable"), {}});
    Line& line = *line_;
    line.send(
        id, [id, request = std::move(request)] { return wire::encode(wire::call_frame(id, request)); },
        [&line, id](std::optional<nlohmann::json> frame) {
            line.deliver({id, frame ? wire::reply_of(*frame) : unanswered("no answer from the server"), {}});
        });
}

void WebSocketTransport::drain() {
    auto arrived = line_->take_inbox();
    for (size_t next = 0; next < arrived.size(); ++next) {
        auto& arrival = arrived[next];
        try {
            if (arrival.pushed) {
                if (pushed_) pushed_(*arrival.pushed);
                continue;
            }
            const auto found = waiting_.find(arrival.id);
            if (found == waiting_.end()) continue;
            auto done = std::move(found->second);
            waiting_.erase(found);
            if (done) done(std::move(arrival.reply));
        } catch (...) {
            // What came after a handler that threw still waits for the next drain, in its order.
            std::lock_guard held(line_->inbox_mutex);
            line_->inbox.insert(line_->inbox.begin(), std::make_move_iterator(arrived.begin() + next + 1),
                                std::make_move_iterator(arrived.end()));
            throw;
        }
    }
}

void WebSocketTransport::on_pushed(std::function<void(const Pushed&)> handler) {
    pushed_ = std::move(handler);
}

std::optional<nlohmann::json> WebSocketTransport::wait_for(wire::Bytes bytes) {
    auto answer = std::make_shared<std::promise<std::optional<nlohmann::json>>>();
    auto answered = answer->get_future();
    line_->send(
        0, [bytes = std::move(bytes)] { return bytes; },
        [answer](std::optional<nlohmann::json> frame) { answer->set_value(std::move(frame)); });
    if (answered.wait_for(open_timeout + answer_timeout + std::chrono::seconds(1)) !=
        std::future_status::ready)
        return std::nullopt;
    return answered.get();
}

wire::OperatorAnswer WebSocketTransport::run_operator(const std::string& key,
                                                      const std::vector<std::string>& args) {
    const auto answer = wait_for(wire::encode(wire::operator_frame(line_->next_id++, key, args)));
    if (!answer) return {1, "", "no answer from the server\n"};
    return wire::operator_answer_of(*answer);
}

std::optional<nlohmann::json> WebSocketTransport::exchange_raw(const wire::Bytes& bytes) {
    return wait_for(bytes);
}

int WebSocketTransport::close_code() const { return line_->close_code; }

bool WebSocketTransport::wait_for_arrival(std::chrono::microseconds longest) {
    return line_->wait_for_arrival(longest);
}

}  // namespace backend
