/*
 * Hands an event to the sink of its connection, whichever server of the group holds it. push
 * compares the connection's server with the bus's own: a local event goes straight to push_here,
 * another travels as a "push" message, whose handler, registered by the constructor, calls
 * push_here over there.
 */
#include "platform/backend/PushSinks.h"

namespace backend {

PushSinks::PushSinks(Bus& bus) : bus_(bus) {
    bus_.on("push", [this](const nlohmann::json& pushed) {
        // Checked before reading: get throws on a value of another type, and a malformed message
        // is dropped.
        if (pushed.contains("to") && pushed["to"].is_number_integer() && pushed.contains("kind") &&
            pushed["kind"].is_string() && pushed.contains("body"))
            push_here(pushed["to"].get<ConnectionId>(), pushed["kind"].get<std::string>(), pushed["body"]);
    });
}

void PushSinks::set(ConnectionId connection, PushSink sink) {
    // Waits for a sink that is running, so a replaced sink is not called once set has returned.
    std::lock_guard held(mutex_);
    if (sink)
        sinks_[connection] = std::move(sink);
    else
        sinks_.erase(connection);
}

bool PushSinks::push(ConnectionId connection, const std::string& kind, const nlohmann::json& body) {
    const int64_t server = server_of(connection);
    if (server == bus_.server()) return push_here(connection, kind, body);
    bus_.to_server(server, "push", {{"to", connection}, {"kind", kind}, {"body", body}});
    return true;
}

bool PushSinks::push_here(ConnectionId connection, const std::string& kind, const nlohmann::json& body) {
    // Held while the sink runs, so two parts' events for one connection reach it one after the other.
    std::lock_guard held(mutex_);
    const auto found = sinks_.find(connection);
    if (found == sinks_.end()) return false;
    found->second(Pushed{kind, body});
    return true;
}

}  // namespace backend
