/*
 * Joins each accepted line to a second one towards the target and runs the same loop both ways:
 * read a chunk, queue it with its due time, wait, write it. Each direction has one timer wait or
 * write outstanding at a time, which keeps the order. A pair lives through the shared pointers its
 * pending handlers hold, and the listener's single thread runs them, so nothing is locked.
 */
#include "LatencyProxy.h"

#include <array>
#include <boost/asio/write.hpp>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace rig {

namespace {

using Clock = std::chrono::steady_clock;

// A game's line and the proxy's line to the target, with what each way holds back.
class Pair : public std::enable_shared_from_this<Pair> {
  public:
    Pair(tcp::socket game, std::chrono::milliseconds delay)
        : game_(std::move(game)), server_(game_.get_executor()), delay_(delay) {}

    // Reading starts once the target has answered; if the connection fails, the game's line is
    // closed.
    void start(const tcp::endpoint& target) {
        server_.async_connect(target, [self = shared_from_this()](boost::system::error_code failed) {
            if (failed) return self->close();
            for (tcp::socket* side : {&self->game_, &self->server_}) {
                boost::system::error_code ignored;
                // Without this, Nagle's algorithm could add a wait of its own to small chunks.
                side->set_option(tcp::no_delay(true), ignored);
            }
            self->read(self->up_);
            self->read(self->down_);
        });
    }

  private:
    struct Held {
        Clock::time_point due;
        std::vector<char> bytes;  // none: the line ended there
    };
    // One direction. `passing` stays true from the first queued chunk until the queue runs empty,
    // so a second chain never starts.
    struct Way {
        Way(tcp::socket& from, tcp::socket& to) : from(from), to(to), timer(from.get_executor()) {}
        tcp::socket& from;
        tcp::socket& to;
        std::array<char, 16 * 1024> chunk{};
        std::deque<Held> held;
        asio::steady_timer timer;
        bool passing = false, ended = false;
    };

    void read(Way& way) {
        way.from.async_read_some(asio::buffer(way.chunk), [self = shared_from_this(), &way](
                                                              boost::system::error_code failed,
                                                              std::size_t got) {
            // Whether it ended cleanly or broke, the other side learns of it as late as of a chunk.
            if (failed) return self->hold(way, {});
            // The bytes are copied out because the next read reuses `chunk` while this one still
            // waits.
            self->hold(way, std::vector<char>(way.chunk.begin(), way.chunk.begin() + static_cast<long>(got)));
            self->read(way);
        });
    }
    // With a 50 ms delay, chunks read at 0 and 10 ms fall due at 50 and 60; the second finds
    // `passing` set and is picked up after the first is written.
    void hold(Way& way, std::vector<char> bytes) {
        way.held.push_back({Clock::now() + delay_, std::move(bytes)});
        if (!way.passing) pass(way);
    }
    void pass(Way& way) {
        way.passing = !way.held.empty();
        if (!way.passing) return;
        way.timer.expires_at(way.held.front().due);
        way.timer.async_wait([self = shared_from_this(), &way](boost::system::error_code cancelled) {
            if (cancelled) return;
            if (way.held.front().bytes.empty()) return self->end(way);
            asio::async_write(way.to, asio::buffer(way.held.front().bytes),
                              [self, &way](boost::system::error_code failed, std::size_t) {
                                  if (failed) return self->close();
                                  // Popped only after the write, which reads straight from the
                                  // queued bytes; chunks added meanwhile leave that reference
                                  // valid.
                                  way.held.pop_front();
                                  self->pass(way);
                              });
        });
    }
    // Shuts only the sending half, so the opposite direction can still deliver what it holds; the
    // sockets close when both have ended.
    void end(Way& way) {
        way.ended = true;
        boost::system::error_code ignored;
        way.to.shutdown(tcp::socket::shutdown_send, ignored);
        if (up_.ended && down_.ended) close();
    }
    void close() {
        boost::system::error_code ignored;
        game_.close(ignored);
        server_.close(ignored);
        up_.timer.cancel();
        down_.timer.cancel();
    }

    tcp::socket game_, server_;
    std::chrono::milliseconds delay_;
    // Declared after the sockets, whose references and executors each Way takes as it is built.
    Way up_{game_, server_}, down_{server_, game_};
};

tcp::endpoint loopback_target(const backend::Endpoint& target) {
    boost::system::error_code bad;
    const auto address = asio::ip::make_address(target.host, bad);
    if (bad || !address.is_loopback())
        throw std::invalid_argument("the latency proxy reaches loopback only, not " + target.text());
    return {address, target.port};
}

}  // namespace

// The listener comes last because its thread may call the lambda at once, which reads the target
// and delay.
LatencyProxy::LatencyProxy(const backend::Endpoint& target, std::chrono::milliseconds delay,
                           const Bounds& bounds)
    : target_(loopback_target(target)), delay_(delay), listener_(bounds, [this](tcp::socket game) {
          std::make_shared<Pair>(std::move(game), delay_)->start(target_);
      }) {}

}  // namespace rig
