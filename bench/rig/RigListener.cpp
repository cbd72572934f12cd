/*
 * Accepts lines one after another on its own thread and passes each to the callback while the
 * count lasts, until the lifetime timer or `stop` ends the loop.
 */
#include "RigListener.h"

#include <boost/asio/post.hpp>

namespace rig {

RigListener::RigListener(const Bounds& bounds, std::function<void(tcp::socket)> take)
    : take_(std::move(take)),
      lines_left_(bounds.max_lines),
      acceptor_(context_, tcp::endpoint(asio::ip::address_v4::loopback(), 0)),
      end_of_life_(context_),
      port_(acceptor_.local_endpoint().port()) {
    end_of_life_.expires_after(bounds.lifetime);
    end_of_life_.async_wait([this](boost::system::error_code cancelled) {
        if (!cancelled) context_.stop();
    });
    accept();
    // Started after the timer and first accept are queued, since `run` returns when it has no
    // work.
    thread_ = std::thread([this] { context_.run(); });
}

RigListener::~RigListener() { stop(); }

void RigListener::stop() {
    context_.stop();
    // The joinable check lets the destructor follow an explicit stop.
    if (thread_.joinable()) thread_.join();
}

void RigListener::accept() {
    acceptor_.async_accept([this](boost::system::error_code failed, tcp::socket line) {
        if (failed) return;
        // Past the bound a line is closed as it comes.
        if (lines_left_ > 0) {
            --lines_left_;
            take_(std::move(line));
        }
        accept();
    });
}

}  // namespace rig
