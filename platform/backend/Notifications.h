#pragma once
// The client's side of the real-time notifications: once connected, the friends' notices (a friend
// request, an accepted request, a message) the service pushes run their handlers inside the client's
// poll. A line that comes back after an outage is a new connection, which hears nothing until it
// connects again: a connection asked for is made again on the line's return.
#include <optional>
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
    explicit Notifications(Link& link);

    Event<const Notice&> friend_request_received;
    Event<const Notice&> friend_request_accepted;
    Event<const Notice&> message_received;

    // Connects once: while a connect is on its way, or once one succeeded, the same answer again.
    Answer connect();
    // Whether a connection was asked for (it is kept across outages from then on).
    bool asked() const { return asked_; }
    bool connected() const { return connected_; }

  private:
    void dispatch(const nlohmann::json& event);

    Link& link_;
    std::optional<Answer> connecting_;
    bool asked_ = false, connected_ = false;
};

}  // namespace backend
