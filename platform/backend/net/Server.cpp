#include "platform/backend/net/Server.h"

#include <atomic>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/strand.hpp>
#include <deque>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/backend/net/Beast.h"

namespace backend {

using namespace backend::net;

namespace {

// One game's line. Frames are taken one at a time: the next is read once the answer is written, so a
// connection never has two calls in the service at once. What the service pushes to the game is
// written between the answers, in the order the service made it; the events a call makes for its own
// game are written before its answer. A game that lets max_unwritten frames pile up unread loses its
// line.
class Connection : public std::enable_shared_from_this<Connection> {
    static constexpr size_t max_unwritten = 4096;

  public:
    Connection(tcp::socket&& socket, ServerGate& gate, std::atomic<int>& open,
               std::shared_ptr<const std::atomic<bool>> serving)
        : ws_(std::move(socket)), gate_(gate), open_(open), serving_(std::move(serving)) {
        ++open_;
    }
    ~Connection() {
        if (id_) gate_.close(id_);
        --open_;
    }

    void start() {
        asio::dispatch(ws_.get_executor(),
                       beast::bind_front_handler(&Connection::accept, shared_from_this()));
    }

  private:
    void accept() {
        beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true));
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        // A longer frame is never read: Beast closes the line with 1009 (too big).
        ws_.read_message_max(wire::max_frame_bytes);
        ws_.async_accept(beast::bind_front_handler(&Connection::accepted, shared_from_this()));
    }
    void accepted(beast::error_code failed) {
        if (failed) return;
        // The sink runs under the service's locks, on any thread: it only hands the frame to this line's
        // strand (at once when the service is answering this very line's call, so before its answer). A
        // server that is stopping writes nothing more.
        id_ = gate_.open(
            [weak = weak_from_this(), strand = ws_.get_executor(), serving = serving_](const Pushed& pushed) {
                if (!*serving) return;
                asio::dispatch(strand, [weak, frame = wire::encode(wire::pushed_frame(pushed))]() mutable {
                    if (auto self = weak.lock()) self->send(std::move(frame), false);
                });
            },
            peer_address());
        read();
    }
    std::string peer_address() {
        beast::error_code unknown;
        const auto peer = beast::get_lowest_layer(ws_).socket().remote_endpoint(unknown);
        return unknown ? std::string() : peer.address().to_string();
    }
    void read() { ws_.async_read(buffer_, beast::bind_front_handler(&Connection::got, shared_from_this())); }
    void got(beast::error_code failed, std::size_t) {
        if (failed) return;
        const auto data = buffer_.cdata();
        const std::string_view frame(static_cast<const char*>(data.data()), data.size());
        wire::Bytes answer = ws_.got_binary()
                                 ? gate_.take(id_, frame)
                                 : wire::encode(wire::refused_frame(nullptr, "400", "frames are binary"));
        buffer_.consume(buffer_.size());
        send(std::move(answer), true);
    }
    void send(wire::Bytes frame, bool answers_a_frame) {
        if (broken_) return;
        if (unwritten_.size() >= max_unwritten) {
            broken_ = true;
            beast::error_code ignored;
            beast::get_lowest_layer(ws_).socket().close(ignored);
            return;
        }
        unwritten_.push_back({std::move(frame), answers_a_frame});
        if (unwritten_.size() == 1) write_first();
    }
    void write_first() {
        ws_.binary(true);
        ws_.async_write(asio::buffer(unwritten_.front().bytes),
                        beast::bind_front_handler(&Connection::written, shared_from_this()));
    }
    void written(beast::error_code failed, std::size_t) {
        if (failed) {
            broken_ = true;
            return;
        }
        const bool answered_a_frame = unwritten_.front().answers_a_frame;
        unwritten_.pop_front();
        if (!unwritten_.empty()) write_first();
        if (answered_a_frame) read();
    }

    websocket::stream<beast::tcp_stream> ws_;
    ServerGate& gate_;
    std::atomic<int>& open_;
    std::shared_ptr<const std::atomic<bool>> serving_;
    ConnectionId id_ = 0;
    beast::flat_buffer buffer_;
    struct Unwritten {
        wire::Bytes bytes;
        bool answers_a_frame;
    };
    std::deque<Unwritten> unwritten_;
    bool broken_ = false;
};

}  // namespace

struct Server::Network {
    Network(ServerGate& gate, const ServerSettings& settings)
        : gate(gate),
          threads(std::max(1, settings.threads)),
          max_connections(settings.max_connections),
          context(threads),
          acceptor(context) {}

    void accept() {
        acceptor.async_accept(
            asio::make_strand(context), [this](beast::error_code failed, tcp::socket socket) {
                // Past the bound a new line is closed at once, before its handshake.
                if (!failed && open < max_connections)
                    std::make_shared<Connection>(std::move(socket), gate, open, serving)->start();
                if (acceptor.is_open()) accept();
            });
    }

    ServerGate& gate;
    int threads;
    int max_connections;
    std::atomic<int> open = 0;
    std::shared_ptr<std::atomic<bool>> serving = std::make_shared<std::atomic<bool>>(true);
    asio::io_context context;
    tcp::acceptor acceptor;
    std::string address;
    uint16_t port = 0;
    std::vector<std::thread> running;
};

Server::Server(ServerGate& gate, const ServerSettings& settings)
    : network_(std::make_unique<Network>(gate, settings)) {
    beast::error_code bad;
    const auto address = asio::ip::make_address(settings.address, bad);
    if (bad) throw std::runtime_error("not an IP address: " + settings.address);
    if (!address.is_loopback() && !settings.public_interface)
        throw std::runtime_error(settings.address + " is not a loopback address; serve it with --public");
    const tcp::endpoint at(address, settings.port);
    auto& acceptor = network_->acceptor;
    acceptor.open(at.protocol());
    acceptor.set_option(asio::socket_base::reuse_address(true));
    acceptor.bind(at, bad);
    if (bad)
        throw std::runtime_error("can't listen on " + settings.address + ":" + std::to_string(settings.port) +
                                 ": " + bad.message());
    acceptor.listen(asio::socket_base::max_listen_connections);
    network_->address = settings.address;
    network_->port = acceptor.local_endpoint().port();
}

Server::~Server() { stop(); }

uint16_t Server::port() const { return network_->port; }
const std::string& Server::address() const { return network_->address; }

void Server::start() {
    network_->accept();
    for (int i = 0; i < network_->threads; ++i)
        network_->running.emplace_back([this] { network_->context.run(); });
}

void Server::stop() {
    if (!network_) return;
    *network_->serving = false;
    network_->context.stop();
    for (auto& thread : network_->running) thread.join();
    network_->running.clear();
    beast::error_code ignored;
    network_->acceptor.close(ignored);
}

}  // namespace backend
