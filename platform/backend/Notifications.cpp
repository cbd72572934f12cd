#include "platform/backend/Notifications.h"

namespace backend {

Result Notifications::connect() {
    Result result = link_.call("connect_notifications");
    connected_ = connected_ || result.is_success();
    return result;
}

void Notifications::poll() {
    if (!connected_) return;
    Result result = link_.call("poll_notifications");
    if (!result.is_success() || !result.json.contains("events") || !result.json["events"].is_array()) return;
    for (const auto& event : result.json["events"]) {
        Notice notice{event.value("from", ""), event.value("nickname", "")};
        std::string type = event.value("type", "");
        if (type == "friend_request_received") friend_request_received.fire(notice);
        if (type == "friend_request_accepted") friend_request_accepted.fire(notice);
        if (type == "message_received") message_received.fire(notice);
    }
}

}  // namespace backend
