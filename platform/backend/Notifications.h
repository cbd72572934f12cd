#pragma once
// The client's side of the real-time notifications: once connected, the friends' notices (a friend
// request, an accepted request, a message) run their handlers inside the client's poll, pushed by the
// service or asked for by poll() (one ask at a time). A lost line ends the connection: connect again.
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
    bool connected() const { return connected_; }
    void poll();

  private:
    void dispatch(const nlohmann::json& event);

    Link& link_;
    std::optional<Answer> connecting_;
    bool connected_ = false, asking_ = false;
};

}  // namespace backend
