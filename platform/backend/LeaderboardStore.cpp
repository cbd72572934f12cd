#include "platform/backend/LeaderboardStore.h"

#include <cmath>

#include "platform/backend/Args.h"
#include "platform/backend/CallError.h"

namespace backend {

namespace {
std::string number_text(double score) {
    if (std::floor(score) == score && std::fabs(score) < 1e15)
        return std::to_string(static_cast<int64_t>(score));
    return nlohmann::json(score).dump();
}

// Listed players of a board, best first; suspended accounts are left out.
const char* const ranking_sql =
    "SELECT s.account, s.score, a.nickname FROM scores s JOIN accounts a ON a.in_date = s.account "
    "WHERE s.board_id = ? AND a.suspended = 0 AND a.withdrawn = 0 ORDER BY s.score DESC, s.seq ASC";

nlohmann::json ranked_row(int64_t rank, const std::string& account, double score,
                          const std::optional<std::string>& nickname) {
    return {{"rank", {{"N", std::to_string(rank)}}},
            {"nickname", {{"S", nickname.value_or("")}}},
            {"score", {{"N", number_text(score)}}},
            {"gamerInDate", {{"S", account}}}};
}
}  // namespace

LeaderboardStore::LeaderboardStore(ServiceDatabase& database, TableStore& tables)
    : database_(database), tables_(tables) {}

void LeaderboardStore::register_calls(CallTable& calls) {
    using Access = CallTable::Access;
    calls.add("get_leaderboard", Access::signed_in,
              [this](const CallContext&, const auto& a) { return page(a); });
    calls.add("get_my_leaderboard_rank", Access::signed_in,
              [this](const CallContext& c, const auto& a) { return my_rank(c, a); });
    calls.add("update_my_leaderboard_score", Access::signed_in,
              [this](const CallContext& c, const auto& a) { return update_score(c, a); });
}

void LeaderboardStore::define(const std::string& board, const std::string& table, const std::string& column) {
    if (!is_plain_name(board) || !is_plain_name(table) || !is_plain_name(column))
        throw CallError("400", "board, table and column must be plain names");
    database_.db()
        .prepare(
            "INSERT INTO boards (board_id, table_name, column_name) VALUES (?, ?, ?) "
            "ON CONFLICT (board_id) DO UPDATE SET table_name = excluded.table_name, "
            "column_name = excluded.column_name")
        .bind(board)
        .bind(table)
        .bind(column)
        .run();
}

bool LeaderboardStore::exists(const std::string& board) {
    auto select = database_.db().prepare("SELECT 1 FROM boards WHERE board_id = ?");
    select.bind(board);
    return select.step();
}

LeaderboardStore::Board LeaderboardStore::board(const std::string& id) {
    auto select = database_.db().prepare("SELECT table_name, column_name FROM boards WHERE board_id = ?");
    select.bind(id);
    if (!select.step()) throw CallError("404", "no such leaderboard");
    return {select.text(0), select.text(1)};
}

void LeaderboardStore::set_score(const std::string& board, const std::string& account, double score) {
    database_.db()
        .prepare(
            "INSERT INTO scores (board_id, account, score, seq) VALUES (?, ?, ?, ?) "
            "ON CONFLICT (board_id, account) DO UPDATE SET score = excluded.score, seq = excluded.seq")
        .bind(board)
        .bind(account)
        .bind(score)
        .bind(database_.next_sequence())
        .run();
}

void LeaderboardStore::seed(const std::string& id, const std::string& account, double score) {
    Board found = board(id);
    database_.db().in_transaction([&] {
        tables_.insert_row(found.table, account, {{found.column, score}});
        set_score(id, account, score);
    });
}

Reply LeaderboardStore::page(const nlohmann::json& args) {
    std::string id = name_arg(args, "board");
    board(id);
    int64_t limit = integer_arg_or(args, "limit", 1, 100, 10);
    int64_t offset = integer_arg_or(args, "offset", 0, 1000000, 0);
    auto select = database_.db().prepare(std::string(ranking_sql) + " LIMIT ? OFFSET ?");
    select.bind(id).bind(limit).bind(offset);
    nlohmann::json rows = nlohmann::json::array();
    for (int64_t rank = offset + 1; select.step(); ++rank)
        rows.push_back(ranked_row(rank, select.text(0), select.real(1), select.optional_text(2)));
    return listed("rows", std::move(rows));
}

Reply LeaderboardStore::my_rank(const CallContext& context, const nlohmann::json& args) {
    std::string id = name_arg(args, "board");
    board(id);
    auto select = database_.db().prepare(ranking_sql);
    select.bind(id);
    for (int64_t rank = 1; select.step(); ++rank) {
        if (select.text(0) == context.account)
            return ok({{"rows", nlohmann::json::array({ranked_row(rank, select.text(0), select.real(1),
                                                                  select.optional_text(2))})}});
    }
    throw CallError("404", "not listed on this leaderboard");
}

Reply LeaderboardStore::update_score(const CallContext& context, const nlohmann::json& args) {
    std::string id = name_arg(args, "board");
    Board found = board(id);
    if (name_arg(args, "table") != found.table) throw CallError("400", "the leaderboard ranks another table");
    const auto& values = object_arg(args, "values");
    if (!values.contains(found.column) || !values[found.column].is_number())
        throw CallError("400", "values lack the number column " + found.column);
    std::string in_date = text_arg(args, "inDate", 64);
    database_.db().in_transaction([&] {
        tables_.update_row(found.table, in_date, context.account, values);
        set_score(id, context.account, values[found.column].get<double>());
    });
    return ok({}, "204");
}

}  // namespace backend
