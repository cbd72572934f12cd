/*
 * Keeps one notification connection going over a link and turns pushed events into calls of the
 * matching handlers, with asked_ remembering across outages that a connection is wanted.
 */
#include "platform/backend/Notifications.h"

#include "platform/backend/PeerValues.h"

namespace backend {

Notifications::Notifications(Link& link) : link_(link) {
    link_.pushed += [this](const Pushed& event) {
        if (event.kind == "notification" && event.body.is_object()) dispatch(event.body);
    };
    link_.line_lost += [this] {
        connected_ = false;
        // Dropping the old answer lets the connect on line_back make a new call instead of
        // returning it.
        connecting_.reset();
    };
    link_.line_back += [this] {
        if (asked_) connect();
    };
}

Answer Notifications::connect() {
    asked_ = true;
    // A held answer is either still on its way or a success, since a failure clears it.
    if (connecting_) return *connecting_;
    connecting_ = link_.call("connect_notifications", nlohmann::json::object(), [this](Result& result) {
        connected_ = result.is_success();
        // A failed connect is asked again at the next connect.
        if (!connected_) connecting_.reset();
    });
    return *connecting_;
}

void Notifications::dispatch(const nlohmann::json& event) {
    Notice notice{text_member(event, "from"), text_member(event, "nickname")};
    const std::string type = text_member(event, "type");
    if (type == "friend_request_received") friend_request_received.fire(notice);
    if (type == "friend_request_accepted") friend_request_accepted.fire(notice);
    if (type == "message_received") message_received.fire(notice);
}

}  // namespace backend
