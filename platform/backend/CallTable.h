#pragma once
// The service's calls by name. Each part of the service adds its own; the
// service looks a request up here, signs it in when the call needs an
// account, and runs the handler.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/backend/Transport.h"

namespace backend {

using ConnectionId = int64_t;

struct CallContext {
    int64_t now = 0;
    ConnectionId connection = 0;
    // The signed-in account's key ("inDate"), set for calls that need one.
    std::string account;
    // The network address the connection came from; empty for a game's own in-process client.
    std::string peer;
};

using CallHandler = std::function<Reply(const CallContext&, const nlohmann::json& args)>;

class CallTable {
  public:
    enum class Access { anyone, signed_in };

    void add(const std::string& name, Access access, CallHandler handler);
    // Adds every call of `part`, each to run holding `lock`: for a part that
    // keeps its state in memory and is called from many threads.
    void add_guarded(CallTable&& part, std::mutex& lock);
    struct Entry {
        Access access;
        CallHandler handler;
    };
    const Entry* find(const std::string& name) const;

  private:
    std::map<std::string, Entry> entries_;
};

// Replies of the handlers.
Reply ok(nlohmann::json body = nlohmann::json::object(), std::string status_code = "200");
// "204" with the empty list when a list has nothing to show.
Reply listed(const char* member, nlohmann::json list);

}  // namespace backend
