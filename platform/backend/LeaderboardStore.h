#pragma once
// Leaderboards over one number column of one table. A player is listed once
// a score update has written that column of the player's row; higher scores
// rank first, an earlier score first among equals.
//
// Calls: get_leaderboard (a page: rank, nickname, score, gamerInDate),
// get_my_leaderboard_rank ("404" when the player is not listed),
// update_my_leaderboard_score.
#include <string>

#include "platform/backend/CallTable.h"
#include "platform/backend/ServiceDatabase.h"
#include "platform/backend/TableStore.h"

namespace backend {

class LeaderboardStore {
  public:
    LeaderboardStore(ServiceDatabase& database, TableStore& tables);
    void register_calls(CallTable& calls);

    void define(const std::string& board, const std::string& table, const std::string& column);
    bool exists(const std::string& board);
    // Lists a player on a board with a row of the board's table ("404" for
    // an unknown board).
    void seed(const std::string& board, const std::string& account, double score);

  private:
    struct Board {
        std::string table, column;
    };
    Board board(const std::string& id);
    void set_score(const std::string& board, const std::string& account, double score);
    Reply page(const nlohmann::json& args);
    Reply my_rank(const CallContext& context, const nlohmann::json& args);
    Reply update_score(const CallContext& context, const nlohmann::json& args);

    ServiceDatabase& database_;
    TableStore& tables_;
};

}  // namespace backend
