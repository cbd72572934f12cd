#pragma once
// The transport of a client that lives in the same process as the service:
// one connection for the life of the transport. While `reachable` says no
// (the device is offline) no request gets through: every call goes
// unanswered, as over a lost network. A notification poll that can only find
// nothing is answered at once (Service::quiet_poll): the room polls twice a
// second whatever happens.
#include <functional>

#include "platform/backend/Service.h"
#include "platform/backend/Transport.h"

namespace backend {

class InProcessTransport : public Transport {
  public:
    explicit InProcessTransport(Service& service, std::function<bool()> reachable = {})
        : service_(service), connection_(service.connect()), reachable_(std::move(reachable)) {}
    ~InProcessTransport() override { service_.disconnect(connection_); }
    InProcessTransport(const InProcessTransport&) = delete;
    InProcessTransport& operator=(const InProcessTransport&) = delete;

    Reply send(const Request& request) override {
        if (reachable_ && !reachable_()) return Reply{false, "", "unreachable"};
        if (auto quiet = service_.quiet_poll(connection_, request)) return *std::move(quiet);
        return service_.handle(connection_, request);
    }

  private:
    Service& service_;
    ConnectionId connection_;
    std::function<bool()> reachable_;
};

}  // namespace backend
