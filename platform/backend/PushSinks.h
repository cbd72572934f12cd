#pragma once
// Where the service's unasked-for events go. A connection with a sink gets each of its events as the
// service makes it, in that order; one without keeps them waiting for its polls (each part of the
// service keeps its own, bounded). An event for a connection of another server of the group goes over
// the bus to that server, which hands it to the connection's sink there (in the order sent).
//
// A sink is called from any thread, under the lock of the part that made the event, so it must only
// queue the event (for a line's writer or a game's next drain) and never call back into the service.
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/backend/Bus.h"
#include "platform/backend/CallTable.h"
#include "platform/backend/Transport.h"

namespace backend {

using PushSink = std::function<void(const Pushed&)>;

class PushSinks {
  public:
    explicit PushSinks(Bus& bus);

    // An empty sink takes the connection's away.
    void set(ConnectionId connection, PushSink sink);
    // Hands the event to the connection's sink; false when it has none, and the caller keeps the event.
    // An event for another server's connection is sent there: true.
    bool push(ConnectionId connection, const std::string& kind, const nlohmann::json& body);

  private:
    bool push_here(ConnectionId connection, const std::string& kind, const nlohmann::json& body);

    Bus& bus_;
    std::mutex mutex_;
    std::map<ConnectionId, PushSink> sinks_;
};

}  // namespace backend
