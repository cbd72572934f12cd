/*
 * Hands an account's notices to the connections listening for it. publish puts a notice on the
 * bus, the handler set in the constructor receives it, and hand_out pushes or queues it for the
 * matching listeners. mutex_ guards listeners_ in hand_out, disconnect and the registered calls.
 */
#include "platform/backend/NotificationHub.h"

namespace backend {

NotificationHub::NotificationHub(PushSinks& sinks, Bus& bus) : sinks_(sinks), bus_(bus) {
    bus_.on("notice", [this](const nlohmann::json& notice) {
        if (notice.contains("account") && notice["account"].is_string() && notice.contains("event"))
            hand_out(notice["account"].get<std::string>(), notice["event"]);
    });
}

void NotificationHub::register_calls(CallTable& table) {
    using Access = CallTable::Access;
    CallTable calls;
    calls.add("connect_notifications", Access::signed_in, [this](const CallContext& c, const auto&) {
        auto& listener = listeners_[c.connection];
        // Connecting again for the same account keeps the events still waiting; another account
        // starts with an empty list.
        if (listener.account != c.account) listener = Listener{c.account};
        return ok({}, "204");
    });
    calls.add("poll_notifications", Access::signed_in, [this](const CallContext& c, const auto&) {
        auto found = listeners_.find(c.connection);
        if (found == listeners_.end() || found->second.account != c.account) return empty_poll();
        nlohmann::json events = std::move(found->second.waiting);
        // The moved-from value has to become an array again, or a second poll with nothing new
        // would answer null.
        found->second.waiting = nlohmann::json::array();
        return ok({{"events", std::move(events)}});
    });
    // The handlers above take no lock themselves: mutex_ is handed over with them.
    table.add_guarded(std::move(calls), mutex_);
}

Reply NotificationHub::empty_poll() { return ok({{"events", nlohmann::json::array()}}); }

void NotificationHub::disconnect(ConnectionId connection) {
    std::lock_guard held(mutex_);
    listeners_.erase(connection);
}

void NotificationHub::publish(const std::string& account, const nlohmann::json& event) {
    bus_.to_all("notice", {{"account", account}, {"event", event}});
}

void NotificationHub::hand_out(const std::string& account, const nlohmann::json& event) {
    std::lock_guard held(mutex_);
    for (auto& [connection, listener] : listeners_) {
        if (listener.account != account || sinks_.push(connection, "notification", event)) continue;
        if (listener.waiting.size() >= max_waiting) listener.waiting.erase(listener.waiting.begin());
        listener.waiting.push_back(event);
    }
}

}  // namespace backend
