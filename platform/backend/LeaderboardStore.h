#pragma once
// Leaderboards over one number column of one table. A player is listed once
// a score update has written that column of the player's row; higher scores
// rank first, an earlier score first among equals.
//
// A player's score is a whole number from 0 to the board's most ("400"
// otherwise: a fraction, a negative, an infinity or NaN, or past the most).
// A board raised by matches takes a raise only as far as the matches the
// service saw this player win since (a draw or an opponent who left counts as
// a win, as does a race against the computer after a search that found no
// one); lowering a score is always taken.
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

    // The largest whole number a double holds exactly: the most of a board without its own.
    static constexpr double largest_score = 9007199254740991.0;
    struct Rule {
        double most;
        bool raised_by_matches;
    };
    static constexpr Rule any_score{largest_score, false};

    void define(const std::string& board, const std::string& table, const std::string& column,
                const Rule& rule = any_score);
    bool exists(const std::string& board);
    // A match the service saw the player win: one more raise of the boards raised by matches.
    void count_match_won(const std::string& account);
    // Lists a player on a board with a row of the board's table ("404" for
    // an unknown board).
    void seed(const std::string& board, const std::string& account, double score);

  private:
    struct Board {
        std::string table, column;
        Rule rule = any_score;
    };
    // The score the player moves to on the board: "400" for one out of its bounds; on a board raised
    // by matches, a rise only as far as the matches the service saw won, which it spends.
    double allowed_score(const std::string& id, const Board& board, const std::string& account, double score);
    Board board(const std::string& id);
    void set_score(const std::string& board, const std::string& account, double score);
    Reply page(const nlohmann::json& args);
    Reply my_rank(const CallContext& context, const nlohmann::json& args);
    Reply update_score(const CallContext& context, const nlohmann::json& args);

    ServiceDatabase& database_;
    TableStore& tables_;
};

}  // namespace backend
