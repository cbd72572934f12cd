#pragma once
// What the network rig's stand-ins share: a listener on a free loopback port, served on a thread of its
// own, that takes at most max_lines lines in its life and stops by itself after `lifetime`, so one left
// running never outlives its run. Loopback only: nothing here reaches past the machine.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/backend/net/Endpoint.h"

namespace rig {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

struct Bounds {
    int max_lines = 16;
    std::chrono::seconds lifetime{120};
};

class RigListener {
  public:
    // `take` runs on the rig's thread with each accepted line, up to the bound.
    RigListener(const Bounds& bounds, std::function<void(tcp::socket)> take);
    ~RigListener();
    RigListener(const RigListener&) = delete;
    RigListener& operator=(const RigListener&) = delete;

    backend::Endpoint endpoint() const { return {"127.0.0.1", port_}; }
    asio::io_context& context() { return context_; }
    // Stops serving; the lines close as the listener is destroyed.
    void stop();

  private:
    void accept();

    std::function<void(tcp::socket)> take_;
    int lines_left_;
    asio::io_context context_;
    tcp::acceptor acceptor_;
    asio::steady_timer end_of_life_;
    uint16_t port_ = 0;
    std::thread thread_;
};

}  // namespace rig
