/*
 * Keeps the service's status and latest app version in the settings table and answers three calls
 * that need no sign-in. The setters check their input before they write, and the calls read the
 * database each time, so no copy held here can go stale.
 */
#include "platform/backend/ServerInfo.h"

#include "platform/backend/CallError.h"
#include "platform/backend/ServerTime.h"

namespace backend {

void ServerInfo::register_calls(CallTable& calls) {
    using Access = CallTable::Access;
    calls.add("get_server_status", Access::anyone, [this](const CallContext&, const auto&) {
        return ok({{"serverStatus", status()}});
    });
    // The two fallbacks are independent: with nothing stored, the answer is version "1.0.0" with
    // type "1".
    calls.add("get_latest_version", Access::anyone, [this](const CallContext&, const auto&) {
        return ok({{"version", database_.setting("latest_version").value_or("1.0.0")},
                   {"type", database_.setting("update_type").value_or("1")}});
    });
    calls.add("get_server_time", Access::anyone, [this](const CallContext&, const auto&) {
        return ok({{"utcTime", format_utc_time(clock_.now())}});
    });
}

std::string ServerInfo::status() { return database_.setting("server_status").value_or("0"); }

void ServerInfo::set_status(const std::string& status) {
    if (status != "0" && status != "1" && status != "2") throw CallError("400", "status is 0, 1 or 2");
    database_.set_setting("server_status", status);
}

void ServerInfo::set_latest_version(const std::string& version, const std::string& type) {
    // Counts bytes, not characters: 1 to 32 are accepted.
    if (version.empty() || version.size() > 32) throw CallError("400", "bad version text");
    if (type != "1" && type != "2") throw CallError("400", "update type is 1 or 2");
    // One transaction, so that a new version is not stored beside the old update type.
    database_.db().in_transaction([&] {
        database_.set_setting("latest_version", version);
        database_.set_setting("update_type", type);
    });
}

}  // namespace backend
