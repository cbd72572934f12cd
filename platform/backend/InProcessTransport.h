#pragma once
// The transport of a client that lives in the same process as the service: one connection while the line
// is up. A request is carried out at the next drain, in the order it was submitted, and what the service
// pushes the connection (relay messages, match events, friends' notices) is handed over at the next drain
// too, in the order it was made, a call's own events before its answer; so a headless run gives the same
// answers and events in the same frames every time. While `reachable` says no (the device is offline) no
// request gets through: every call goes unanswered, as over a lost network, and the line is pushed as
// lost (and as back once the device is online again). As with a server, the line that comes back is a
// new connection: the old one's matches and notices ended with the outage.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/backend/Service.h"
#include "platform/backend/Transport.h"

namespace backend {

class InProcessTransport : public Transport {
  public:
    explicit InProcessTransport(Service& service, std::function<bool()> reachable = {});
    ~InProcessTransport() override;
    InProcessTransport(const InProcessTransport&) = delete;
    InProcessTransport& operator=(const InProcessTransport&) = delete;

    void submit(Request request, std::function<void(Reply)> done) override;
    void drain() override;
    void on_pushed(std::function<void(const Pushed&)> handler) override { pushed_ = std::move(handler); }

  private:
    struct Waiting {
        Request request;
        std::function<void(Reply)> done;
    };
    // What the service pushed the connection, taken from its sink on whatever thread the service ran.
    struct Inbox {
        std::mutex mutex;
        std::deque<Pushed> events;
    };
    void open();
    void close();
    void hand_over_pushed();
    void push(const Pushed& event);

    Service& service_;
    ConnectionId connection_ = 0;
    std::function<bool()> reachable_;
    std::function<void(const Pushed&)> pushed_;
    std::deque<Waiting> waiting_;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    bool line_up_ = false;
};

}  // namespace backend
