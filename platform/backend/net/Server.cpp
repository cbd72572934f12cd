#include "platform/backend/net/Server.h"

#include <atomic>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "platform/backend/net/Beast.h"

namespace backend {

using namespace backend::net;

namespace {

using PlainLine = websocket::stream<beast::tcp_stream>;
using TlsLine = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// Runs the context until it is stopped; a handler that throws (out of memory, say) costs its own work
// only.
void run_logging(asio::io_context& context) {
    for (;;) {
        try {
            context.run();
            return;
        } catch (const std::exception& broken) {
            engine::log(std::string("backend server: a handler failed: ") + broken.what());
        } catch (...) {
            engine::log("backend server: a handler failed");
        }
    }
}

// What every line of one server shares.
struct Lines {
    Lines(ServerGate& gate, const ServerSettings& settings) : gate(gate), settings(settings) {}

    // Whether one more line from `peer` may stay; it then counts until release().
    bool admit(const std::string& peer) {
        std::lock_guard held(lock);
        if (open >= settings.max_connections) return false;
        int& from_peer = per_address[peer];
        if (from_peer >= settings.max_per_address) return false;
        ++from_peer;
        ++open;
        return true;
    }
    void release(const std::string& peer) {
        std::lock_guard held(lock);
        if (--per_address[peer] <= 0) per_address.erase(peer);
        --open;
    }
    // Takes `bytes` more of the lines' unsent frames; false when that would pass the bound.
    bool take_unwritten(size_t bytes) {
        if (unwritten.fetch_add(bytes) + bytes <= settings.max_unwritten_total) return true;
        unwritten -= bytes;
        return false;
    }

    ServerGate& gate;
    const ServerSettings settings;
    std::mutex lock;
    int open = 0;
    std::map<std::string, int> per_address;
    std::atomic<size_t> unwritten = 0;
    std::atomic<bool> serving = true;
    // The call threads' own context: a call never runs on a network thread.
    asio::io_context* calls = nullptr;
};

// One game's line. Frames are taken one at a time: the next is read once the answer is written, so a
// connection never has two calls in the service at once. What the service pushes to the game is
// written between the answers, in the order the service made it; the events a call makes for its own
// game are written before its answer. Everything but the call itself runs on the line's strand.
template <typename Line>
class Connection : public std::enable_shared_from_this<Connection<Line>> {
    static constexpr bool over_tls = !std::is_same_v<Line, PlainLine>;

  public:
    template <typename... LineArguments>
    Connection(Lines& lines, std::string peer, bool may_operate, LineArguments&&... line)
        : ws_(std::forward<LineArguments>(line)...),
          strand_(ws_.get_executor()),
          lines_(lines),
          peer_(std::move(peer)),
          may_operate_(may_operate),
          deadline_(strand_) {}
    ~Connection() {
        if (id_) lines_.gate.close(id_);
        for (const auto& frame : unwritten_) lines_.unwritten -= frame.bytes.size();
        lines_.release(peer_);
    }

    void start() {
        asio::dispatch(strand_, [self = this->shared_from_this()] { self->begin(); });
    }

  private:
    void begin() {
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), ignored);
        // The whole handshake, TLS and WebSocket, has one deadline, however slowly its bytes come.
        arm(lines_.settings.handshake_timeout);
        if constexpr (over_tls) {
            ws_.next_layer().async_handshake(asio::ssl::stream_base::server,
                                             [self = this->shared_from_this()](beast::error_code failed) {
                                                 if (failed) return self->disarm();
                                                 self->accept();
                                             });
        } else {
            accept();
        }
    }
    void accept() {
        watch_idle(true);
        // A longer frame is never read: Beast closes the line with 1009 (too big).
        ws_.read_message_max(wire::max_frame_bytes);
        ws_.async_accept(
            [self = this->shared_from_this()](beast::error_code failed) { self->accepted(failed); });
    }
    void accepted(beast::error_code failed) {
        disarm();
        if (failed) return;
        // The sink runs under the service's locks, on a call thread: it only hands the frame to this
        // line's strand, where it is written before the answer of the call that made it. A server that
        // is stopping writes nothing more.
        id_ = lines_.gate.open(
            [weak = this->weak_from_this(), strand = strand_, &lines = lines_](const Pushed& pushed) {
                if (!lines.serving) return;
                asio::dispatch(strand, [weak, frame = wire::encode(wire::pushed_frame(pushed))]() mutable {
                    if (auto self = weak.lock()) self->send(std::move(frame), false);
                });
            },
            peer_, may_operate_);
        read();
    }
    void read() {
        ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code failed, std::size_t) {
            self->got(failed);
        });
    }
    void got(beast::error_code failed) {
        if (failed) return;
        const auto data = buffer_.cdata();
        std::string frame(static_cast<const char*>(data.data()), data.size());
        buffer_.consume(buffer_.size());
        buffer_.shrink_to_fit();
        const bool binary = ws_.got_binary();
        // The line reads nothing more until the call is answered, so it would never hear the pong to
        // its idle ping: a line waiting for its answer (a password hash on a busy server) is not idle.
        watch_idle(false);
        asio::post(*lines_.calls, [self = this->shared_from_this(), frame = std::move(frame), binary] {
            wire::Bytes answer = self->answer(frame, binary);
            asio::dispatch(self->strand_, [self, answer = std::move(answer)]() mutable {
                self->send(std::move(answer), true);
            });
        });
    }
    // On a call thread. Nothing empty but when even the refusal could not be made.
    wire::Bytes answer(const std::string& frame, bool binary) {
        try {
            if (!binary) return wire::encode(wire::refused_frame(nullptr, "400", "frames are binary"));
            return lines_.gate.take(id_, frame);
        } catch (const std::exception& broken) {
            engine::log(std::string("backend server: a frame failed: ") + broken.what());
        }
        try {
            return wire::encode(wire::refused_frame(nullptr, "500", "the server could not answer"));
        } catch (...) {
            return {};
        }
    }
    void send(wire::Bytes frame, bool answers_a_frame) {
        if (broken_) return;
        const size_t size = frame.size();
        if (size == 0 || unwritten_bytes_ + size > lines_.settings.max_unwritten_bytes) return shut();
        // Past the bound of all lines together, the line whose frame would pass it goes.
        if (!lines_.take_unwritten(size)) return shut();
        unwritten_bytes_ += size;
        unwritten_.push_back({std::move(frame), answers_a_frame});
        if (unwritten_.size() == 1) write_first();
    }
    void write_first() {
        ws_.binary(true);
        // A game that does not read is not waited for.
        arm(lines_.settings.write_timeout);
        ws_.async_write(asio::buffer(unwritten_.front().bytes),
                        [self = this->shared_from_this()](beast::error_code failed, std::size_t) {
                            self->written(failed);
                        });
    }
    void written(beast::error_code failed) {
        disarm();
        if (failed) {
            broken_ = true;
            for (const auto& frame : unwritten_) lines_.unwritten -= frame.bytes.size();
            unwritten_.clear();
            unwritten_bytes_ = 0;
            return;
        }
        const bool answered_a_frame = unwritten_.front().answers_a_frame;
        unwritten_bytes_ -= unwritten_.front().bytes.size();
        lines_.unwritten -= unwritten_.front().bytes.size();
        unwritten_.pop_front();
        if (!unwritten_.empty()) write_first();
        if (answered_a_frame) {
            watch_idle(true);
            read();
        }
    }
    // A line that sends nothing for the idle timeout is pinged, and closed when the pong does not come.
    void watch_idle(bool watched) {
        websocket::stream_base::timeout timeout{};
        timeout.handshake_timeout = lines_.settings.handshake_timeout;
        timeout.idle_timeout = watched ? lines_.settings.idle_timeout : websocket::stream_base::none();
        timeout.keep_alive_pings = true;
        ws_.set_option(timeout);
    }

    // The line is closed unless disarm() comes first.
    void arm(std::chrono::milliseconds within) {
        const int armed = ++deadline_number_;
        deadline_.expires_after(within);
        deadline_.async_wait([self = this->shared_from_this(), armed](beast::error_code) {
            if (armed == self->deadline_number_) self->shut();
        });
    }
    void disarm() {
        ++deadline_number_;
        deadline_.cancel();
    }
    void shut() {
        broken_ = true;
        beast::get_lowest_layer(ws_).close();
    }

    Line ws_;
    const asio::any_io_executor strand_;
    Lines& lines_;
    const std::string peer_;
    const bool may_operate_;
    asio::steady_timer deadline_;
    int deadline_number_ = 0;
    ConnectionId id_ = 0;
    beast::flat_buffer buffer_;
    struct Unwritten {
        wire::Bytes bytes;
        bool answers_a_frame;
    };
    std::deque<Unwritten> unwritten_;
    size_t unwritten_bytes_ = 0;
    bool broken_ = false;
};

}  // namespace

struct Server::Network {
    Network(ServerGate& gate, const ServerSettings& settings)
        : lines(gate, settings), context(std::max(1, settings.network_threads)), acceptor(context) {
        lines.calls = &calls;
    }

    void accept() {
        acceptor.async_accept(asio::make_strand(context),
                              [this](beast::error_code failed, tcp::socket socket) {
                                  if (!acceptor.is_open()) return;
                                  if (failed) {
                                      // Out of file descriptors, say: try again in a moment rather than spin.
                                      pause.expires_after(std::chrono::milliseconds(50));
                                      pause.async_wait([this](beast::error_code) {
                                          if (acceptor.is_open()) accept();
                                      });
                                      return;
                                  }
                                  take(std::move(socket));
                                  accept();
                              });
    }
    // A line past a bound is closed at once, before its handshake.
    void take(tcp::socket socket) {
        beast::error_code gone;
        const auto peer = socket.remote_endpoint(gone);
        if (gone) return;
        const std::string address = peer.address().to_string();
        if (!lines.admit(address)) return;
        // The operator's key crosses only a line no one else can read.
        const bool may_operate = tls.has_value() || peer.address().is_loopback();
        if (tls)
            std::make_shared<Connection<TlsLine>>(lines, address, may_operate, std::move(socket), *tls)
                ->start();
        else
            std::make_shared<Connection<PlainLine>>(lines, address, may_operate, std::move(socket))->start();
    }

    // Declared first, so the lines still held by the contexts' handlers end before what they use; the
    // calls' context ends before the network's, whose sockets the lines it holds still have.
    Lines lines;
    std::optional<asio::ssl::context> tls;
    asio::io_context context;
    asio::io_context calls;
    asio::executor_work_guard<asio::io_context::executor_type> calls_kept{calls.get_executor()};
    tcp::acceptor acceptor;
    asio::steady_timer pause{context};
    std::string address;
    uint16_t port = 0;
    std::vector<std::thread> running;
};

namespace {

asio::ssl::context server_tls(const ServerSettings& settings) {
    asio::ssl::context tls(asio::ssl::context::tls_server);
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                    asio::ssl::context::no_tlsv1_1 | asio::ssl::context::single_dh_use);
    beast::error_code bad;
    tls.use_certificate_chain_file(settings.tls_certificate_file, bad);
    if (bad)
        throw std::runtime_error("can't load the certificate " + settings.tls_certificate_file + ": " +
                                 bad.message());
    tls.use_private_key_file(settings.tls_key_file, asio::ssl::context::pem, bad);
    if (bad) throw std::runtime_error("can't load the key " + settings.tls_key_file + ": " + bad.message());
    return tls;
}

}  // namespace

Server::Server(ServerGate& gate, const ServerSettings& settings)
    : network_(std::make_unique<Network>(gate, settings)) {
    beast::error_code bad;
    const auto address = asio::ip::make_address(settings.address, bad);
    if (bad) throw std::runtime_error("not an IP address: " + settings.address);
    const bool tls = !settings.tls_certificate_file.empty() || !settings.tls_key_file.empty();
    if (!address.is_loopback() && !settings.public_interface)
        throw std::runtime_error(settings.address + " is not a loopback address; serve it with --public");
    if (!address.is_loopback() && !tls && !settings.insecure)
        throw std::runtime_error(settings.address +
                                 " is public: serve it over TLS (--tls-cert, --tls-key), or with --insecure");
    if (tls) network_->tls.emplace(server_tls(settings));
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
bool Server::tls() const { return network_->tls.has_value(); }

void Server::start() {
    network_->accept();
    const ServerSettings& settings = network_->lines.settings;
    for (int i = 0; i < std::max(1, settings.network_threads); ++i)
        network_->running.emplace_back([this] { run_logging(network_->context); });
    for (int i = 0; i < std::max(1, settings.threads); ++i)
        network_->running.emplace_back([this] { run_logging(network_->calls); });
}

void Server::stop() {
    if (!network_) return;
    network_->lines.serving = false;
    network_->context.stop();
    network_->calls.stop();
    for (auto& thread : network_->running) thread.join();
    network_->running.clear();
    beast::error_code ignored;
    network_->acceptor.close(ignored);
}

}  // namespace backend
