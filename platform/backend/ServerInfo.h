#pragma once
// What the service says about itself: its status ("0" running, "2"
// maintenance), the latest app version with its update type ("1" optional,
// "2" forced) and its UTC time.
//
// Calls: get_server_status ("serverStatus"), get_latest_version ("version",
// "type"), get_server_time ("utcTime").
#include <string>

#include "platform/backend/CallTable.h"
#include "platform/backend/ServerClock.h"
#include "platform/backend/ServiceDatabase.h"

namespace backend {

class ServerInfo {
  public:
    ServerInfo(ServiceDatabase& database, const ServerClock& clock) : database_(database), clock_(clock) {}
    void register_calls(CallTable& calls);

    std::string status();
    void set_status(const std::string& status);
    void set_latest_version(const std::string& version, const std::string& type);

  private:
    ServiceDatabase& database_;
    const ServerClock& clock_;
};

}  // namespace backend
