/*
 * Keeps the handlers by call name, where adding a name again replaces its entry, and builds the
 * replies they return.
 */
#include "platform/backend/CallTable.h"

namespace backend {

void CallTable::add(const std::string& name, Access access, CallHandler handler) {
    entries_[name] = Entry{access, std::move(handler)};
}

void CallTable::add_guarded(CallTable&& part, std::mutex& lock) {
    for (auto& [name, entry] : part.entries_) {
        // The wrapper holds the mutex by reference, so the mutex must outlive this table. A
        // handler must not call another one guarded by it: std::mutex is not recursive.
        add(name, entry.access,
            [&lock, handler = std::move(entry.handler)](const CallContext& c, const auto& a) {
                std::lock_guard held(lock);
                return handler(c, a);
            });
    }
}

const CallTable::Entry* CallTable::find(const std::string& name) const {
    auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
}

Reply ok(nlohmann::json body, std::string status_code) {
    Reply reply;
    reply.status_code = std::move(status_code);
    reply.body = body.is_null() ? nlohmann::json::object() : std::move(body);
    return reply;
}

Reply listed(const char* member, nlohmann::json list) {
    // Read before the move below empties the list.
    bool empty = list.empty();
    return ok(nlohmann::json{{member, std::move(list)}}, empty ? "204" : "200");
}

}  // namespace backend
