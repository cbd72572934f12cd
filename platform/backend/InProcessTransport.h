#pragma once
// The transport of a client that lives in the same process as the service:
// one connection for the life of the transport.
#include "platform/backend/Service.h"
#include "platform/backend/Transport.h"

namespace backend {

class InProcessTransport : public Transport {
  public:
    explicit InProcessTransport(Service& service) : service_(service), connection_(service.connect()) {}
    ~InProcessTransport() override { service_.disconnect(connection_); }
    InProcessTransport(const InProcessTransport&) = delete;
    InProcessTransport& operator=(const InProcessTransport&) = delete;

    Reply send(const Request& request) override { return service_.handle(connection_, request); }

  private:
    Service& service_;
    ConnectionId connection_;
};

}  // namespace backend
