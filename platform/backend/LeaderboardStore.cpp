/*
 * Keeps each board's listed scores in the scores table, apart from the rows of the ranked table,
 * and answers pages and ranks from there. A score update goes through board for the definition,
 * then allowed_score, TableStore and set_score in one transaction. The wins that count_match_won
 * adds are the ones allowed_score spends, so both work on the same match_wins row. A board must be
 * defined before page, my_rank, update_score or seed accepts its name.
 */
#include "platform/backend/LeaderboardStore.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/Args.h"
#include "platform/backend/CallError.h"

namespace backend {

namespace {
// Whole scores print without a decimal point: 42.0 becomes 42, where the JSON dump would give
// 42.0. The bound keeps the cast within int64_t.
std::string number_text(double score) {
    if (std::floor(score) == score && std::fabs(score) < 1e15)
        return std::to_string(static_cast<int64_t>(score));
    return nlohmann::json(score).dump();
}

// Listed players of a board, best first (the order of the scores_by_rank index, so a page reads only
// its own rows and those before it); suspended accounts are left out.
const char* const ranking_sql =
    "SELECT s.account, s.score, a.nickname FROM scores s JOIN accounts a ON a.in_date = s.account "
    "WHERE s.board_id = ? AND a.suspended = 0 AND a.withdrawn = 0 ORDER BY s.score DESC, s.seq ASC";
// How many listed players rank before a score written at seq.
const char* const ahead_sql =
    "SELECT COUNT(*) FROM scores s JOIN accounts a ON a.in_date = s.account "
    "WHERE s.board_id = ? AND a.suspended = 0 AND a.withdrawn = 0 AND (s.score > ? OR (s.score = ? AND s.seq "
    "< ?))";

// Each value sits in an object whose key marks it as number or string, and numbers travel as text
// too. A missing nickname becomes an empty string.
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

void LeaderboardStore::define(const std::string& board, const std::string& table, const std::string& column,
                              const Rule& rule) {
    if (!is_plain_name(board) || !is_plain_name(table) || !is_plain_name(column))
        throw CallError("400", "board, table and column must be plain names");
    // The range is negated so that NaN, which fails both comparisons, is refused as well. A
    // fraction gets through and is rounded down when stored: 99.5 becomes 99.
    if (!(rule.most >= 0 && rule.most <= largest_score))
        throw CallError("400", "a board's most is a whole number from 0 to 2^53 - 1");
    auto& db = database_.db();
    // The definition and its rule change together, so no reader meets one without the other.
    // Scores already listed stay as they are, even above a new most.
    db.in_transaction([&] {
        db.prepare(
              "INSERT INTO boards (board_id, table_name, column_name) VALUES (?, ?, ?) "
              "ON CONFLICT (board_id) DO UPDATE SET table_name = excluded.table_name, "
              "column_name = excluded.column_name")
            .bind(board)
            .bind(table)
            .bind(column)
            .run();
        db.prepare(
              "INSERT INTO board_rules (board_id, most, raised_by_matches) VALUES (?, ?, ?) "
              "ON CONFLICT (board_id) DO UPDATE SET most = excluded.most, "
              "raised_by_matches = excluded.raised_by_matches")
            .bind(board)
            .bind(std::floor(rule.most))
            .bind(rule.raised_by_matches ? 1 : 0)
            .run();
    });
}

// Wins are held per account, not per board: one spent on a board raised by matches is gone for the
// others too.
void LeaderboardStore::count_match_won(const std::string& account) {
    database_.db()
        .prepare(
            "INSERT INTO match_wins (account, unspent) VALUES (?, 1) "
            "ON CONFLICT (account) DO UPDATE SET unspent = match_wins.unspent + 1")
        .bind(account)
        .run();
}

// Runs in the caller's transaction, as reading the wins, spending them and writing the score
// belong together. With 5 on the board, 3 wins unspent and a claim of 9, the raise is min(4, 3) =
// 3, the wins drop to 0 and 8 is returned. The same claim then gives 8 until another win is
// counted.
double LeaderboardStore::allowed_score(const std::string& id, const Board& found, const std::string& account,
                                       double score) {
    if (!std::isfinite(score) || score < 0 || std::floor(score) != score || score > found.rule.most)
        throw CallError("400", "a score is a whole number from 0 to " + number_text(found.rule.most));
    if (!found.rule.raised_by_matches) return score;
    auto& db = database_.db();
    auto current = db.prepare("SELECT score FROM scores WHERE board_id = ? AND account = ?");
    current.bind(id).bind(account);
    const double before = current.step() ? current.real(0) : 0;
    // Lowering or repeating a score spends no wins and returns none either: climbing back up later
    // takes new ones.
    if (score <= before) return score;
    // The game's own count also holds races won against the computer, which the service never saw:
    // the board rises by the wins the service counted and keeps the rest of the claim out, so those
    // races neither reach the board nor stop the counted ones from reaching it.
    auto unspent = db.prepare("SELECT unspent FROM match_wins WHERE account = ?");
    unspent.bind(account);
    const int64_t counted = unspent.step() ? unspent.integer(0) : 0;
    const int64_t raise = std::min(static_cast<int64_t>(score - before), counted);
    // With no win to spend the old score stands and the call still succeeds; a player not yet
    // listed is then listed with 0.
    if (raise <= 0) return before;
    db.prepare("UPDATE match_wins SET unspent = unspent - ? WHERE account = ?")
        .bind(raise)
        .bind(account)
        .run();
    return before + static_cast<double>(raise);
}

bool LeaderboardStore::exists(const std::string& board) {
    auto select = database_.db().prepare("SELECT 1 FROM boards WHERE board_id = ?");
    select.bind(board);
    return select.step();
}

LeaderboardStore::Board LeaderboardStore::board(const std::string& id) {
    auto select = database_.db().prepare(
        "SELECT b.table_name, b.column_name, r.most, r.raised_by_matches FROM boards b "
        "LEFT JOIN board_rules r ON r.board_id = b.board_id WHERE b.board_id = ?");
    select.bind(id);
    if (!select.step()) throw CallError("404", "no such leaderboard");
    // A board defined before boards had rules keeps only the general bound.
    Rule rule = any_score;
    // Reading the column as optional text tells a missing rule row, null from the LEFT JOIN, from
    // a stored most of 0.
    if (select.optional_text(2)) rule = {select.real(2), select.integer(3) != 0};
    return {select.text(0), select.text(1), rule};
}

// Each write takes a new sequence number, even when the score stays the same, and that number
// settles the order among equal scores.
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

// Goes around allowed_score: no bound is checked and no win is spent. The board is looked up
// first, so an unknown one is refused before anything is written.
void LeaderboardStore::seed(const std::string& id, const std::string& account, double score) {
    Board found = board(id);
    database_.db().in_transaction([&] {
        tables_.insert_row(found.table, account, {{found.column, score}});
        set_score(id, account, score);
    });
}

Reply LeaderboardStore::page(const nlohmann::json& args) {
    std::string id = name_arg(args, "board");
    // Called only for its 404: without it an unknown board would give an empty page.
    board(id);
    int64_t limit = integer_arg_or(args, "limit", 1, 100, 10);
    int64_t offset = integer_arg_or(args, "offset", 0, 1000000, 0);
    auto select = database_.db().prepare(std::string(ranking_sql) + " LIMIT ? OFFSET ?");
    select.bind(id).bind(limit).bind(offset);
    nlohmann::json rows = nlohmann::json::array();
    // Ranks are positions in the listing, so equal scores get different ranks; an offset of 20
    // starts at rank 21.
    for (int64_t rank = offset + 1; select.step(); ++rank)
        rows.push_back(ranked_row(rank, select.text(0), select.real(1), select.optional_text(2)));
    return listed("rows", std::move(rows));
}

Reply LeaderboardStore::my_rank(const CallContext& context, const nlohmann::json& args) {
    std::string id = name_arg(args, "board");
    board(id);
    auto mine = database_.db().prepare(
        "SELECT s.score, s.seq, a.nickname FROM scores s JOIN accounts a ON a.in_date = s.account "
        "WHERE s.board_id = ? AND s.account = ? AND a.suspended = 0 AND a.withdrawn = 0");
    mine.bind(id).bind(context.account);
    if (!mine.step()) throw CallError("404", "not listed on this leaderboard");
    const double score = mine.real(0);
    // Counts by the same filter and order as the page, so both agree: 3 players ahead means rank
    // 4.
    auto ahead = database_.db().prepare(ahead_sql);
    ahead.bind(id).bind(score).bind(score).bind(mine.integer(1));
    ahead.step();
    return ok({{"rows", nlohmann::json::array({ranked_row(ahead.integer(0) + 1, context.account, score,
                                                          mine.optional_text(2))})}});
}

Reply LeaderboardStore::update_score(const CallContext& context, const nlohmann::json& args) {
    std::string id = name_arg(args, "board");
    Board found = board(id);
    if (name_arg(args, "table") != found.table) throw CallError("400", "the leaderboard ranks another table");
    const auto& values = object_arg(args, "values");
    if (!values.contains(found.column) || !values[found.column].is_number())
        throw CallError("400", "values lack the number column " + found.column);
    const auto score = values[found.column].get<double>();
    std::string in_date = text_arg(args, "inDate", 64);
    tables_.count_write(context, values);
    database_.db().in_transaction([&] {
        // A score out of bounds is refused before the row is touched. The row is handed the
        // claimed values as sent while the board gets the allowed score, so the two can differ.
        const double allowed = allowed_score(id, found, context.account, score);
        tables_.update_row(found.table, in_date, context.account, values);
        set_score(id, context.account, allowed);
    });
    return ok({}, "204");
}

}  // namespace backend
