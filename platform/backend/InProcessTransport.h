#pragma once
// The transport of a client that lives in the same process as the service: one connection for the life
// of the transport. A request is carried out at the next drain, in the order it was submitted, so a
// headless run gives the same answers in the same frames every time. While `reachable` says no (the
// device is offline) no request gets through: every call goes unanswered, as over a lost network, and
// the line is pushed as lost (and as back once the device is online again). A notification poll that
// can only find nothing is answered without signing it in (Service::quiet_poll): the room polls twice
// a second whatever happens.
#include <deque>
#include <functional>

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
    Reply carry_out(const Request& request);
    void push(Pushed event);

    Service& service_;
    ConnectionId connection_;
    std::function<bool()> reachable_;
    std::function<void(const Pushed&)> pushed_;
    std::deque<Waiting> waiting_;
    bool line_up_ = true;
};

}  // namespace backend
