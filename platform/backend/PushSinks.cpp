#include "platform/backend/PushSinks.h"

namespace backend {

void PushSinks::set(ConnectionId connection, PushSink sink) {
    std::lock_guard held(mutex_);
    if (sink)
        sinks_[connection] = std::move(sink);
    else
        sinks_.erase(connection);
}

bool PushSinks::push(ConnectionId connection, const std::string& kind, const nlohmann::json& body) {
    // Held while the sink runs, so two parts' events for one connection reach it one after the other.
    std::lock_guard held(mutex_);
    const auto found = sinks_.find(connection);
    if (found == sinks_.end()) return false;
    found->second(Pushed{kind, body});
    return true;
}

}  // namespace backend
