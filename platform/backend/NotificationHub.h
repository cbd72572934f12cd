#pragma once
// Real-time notifications: events for an account reach every connection that
// has connected the notification service for that account, on any server of
// the group (the event goes over the bus to every server, each handing it to
// its own connections): pushed to the connection's sink ("notification", the
// event a poll would list) or, when it has none, waiting there until that
// connection polls.
//
// Calls: connect_notifications, poll_notifications ("events": [{"type",
// "from", "nickname"}]). Types: "friend_request_received",
// "friend_request_accepted", "message_received".
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/backend/Bus.h"
#include "platform/backend/CallTable.h"
#include "platform/backend/PushSinks.h"

namespace backend {

class NotificationHub {
  public:
    // A connection keeps at most this many unpolled events; older ones go.
    static constexpr size_t max_waiting = 100;

    NotificationHub(PushSinks& sinks, Bus& bus);

    void register_calls(CallTable& calls);
    void publish(const std::string& account, const nlohmann::json& event);
    void disconnect(ConnectionId connection);
    // What a poll that finds nothing answers.
    static Reply empty_poll();

  private:
    void hand_out(const std::string& account, const nlohmann::json& event);

    struct Listener {
        std::string account;
        nlohmann::json waiting = nlohmann::json::array();
    };
    PushSinks& sinks_;
    Bus& bus_;
    std::mutex mutex_;
    std::map<ConnectionId, Listener> listeners_;
};

}  // namespace backend
