#pragma once
// Match-making's players and rooms in the store (MatchRecords.h), for the servers of a group: a player is
// a row by its connection (whose id names its server), a room a row by its token, each its state as JSON.
// A change reads the rows it needs as it goes and writes back only those it changed, in one serializable
// transaction, so two servers' calls on one room hold together as one server's would.
#include "platform/backend/Bus.h"
#include "platform/backend/MatchRecords.h"
#include "platform/backend/ServiceDatabase.h"

namespace backend {

class StoredMatchRecords : public MatchRecords {
  public:
    StoredMatchRecords(ServiceDatabase& database, Bus& bus) : database_(database), bus_(bus) {}
    void change(const Work& work, const Deliver& deliver) override;
    std::vector<ConnectionId> players_of(int64_t server) override;

  private:
    class Rows;
    ServiceDatabase& database_;
    Bus& bus_;
};

}  // namespace backend
