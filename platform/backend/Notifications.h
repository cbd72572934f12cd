#pragma once
// The client's side of the real-time notifications: once connected, each
// poll runs the handlers of the events that arrived since the last one.
#include <string>

#include "platform/backend/Event.h"
#include "platform/backend/Link.h"

namespace backend {

struct Notice {
    std::string from_in_date;  // account key of the other player
    std::string nickname;
};

class Notifications {
  public:
    explicit Notifications(Link& link) : link_(link) {}

    Event<const Notice&> friend_request_received;
    Event<const Notice&> friend_request_accepted;
    Event<const Notice&> message_received;

    Result connect();
    void poll();

  private:
    Link& link_;
    bool connected_ = false;
};

}  // namespace backend
