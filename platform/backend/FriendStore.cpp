/*
 * Serves the calls for friends, friend requests and messages between signed-in players.
 * register_calls binds each call name to a handler that reads its arguments, works on the tables
 * as the calling account and answers with rows or a bare "204"; a refusal is thrown as a
 * CallError. A request is one row from sender to receiver, accepting it turns it into two
 * friendship rows, one per side, and send_message requires such a row. Sending, accepting and
 * messaging notify the other player after the rows are written.
 */
#include "platform/backend/FriendStore.h"

#include "platform/backend/Args.h"
#include "platform/backend/CallError.h"
#include "platform/backend/ServerTime.h"

namespace backend {

namespace {
// The three list queries share one shape that people() relies on: account key, nickname and time
// in that column order, account and limit as the two parameters. Ordering by seq follows the
// numbers given at insert, not the stored time.
const char* const friends_sql =
    "SELECT f.friend, a.nickname, f.since FROM friends f JOIN accounts a ON a.in_date = f.friend "
    "WHERE f.account = ? ORDER BY f.seq LIMIT ?";
const char* const sent_sql =
    "SELECT r.receiver, a.nickname, r.created_at FROM friend_requests r JOIN accounts a ON a.in_date = "
    "r.receiver "
    "WHERE r.sender = ? ORDER BY r.seq LIMIT ?";
const char* const received_sql =
    "SELECT r.sender, a.nickname, r.created_at FROM friend_requests r JOIN accounts a ON a.in_date = "
    "r.sender "
    "WHERE r.receiver = ? ORDER BY r.seq LIMIT ?";
// Asking for one direction is enough, because accept_request inserts both rows and break_friend
// deletes both.
const char* const friendship_sql = "SELECT 1 FROM friends WHERE account = ? AND friend = ?";
// A request has a direction, so a check for either side must run this twice with the accounts
// swapped.
const char* const request_sql = "SELECT 1 FROM friend_requests WHERE sender = ? AND receiver = ?";
}  // namespace

FriendStore::FriendStore(ServiceDatabase& database, const ServerClock& clock, AccountStore& accounts,
                         NotificationHub& notifications)
    : database_(database), clock_(clock), accounts_(accounts), notifications_(notifications) {}

int64_t FriendStore::count(const char* sql, const std::string& account) {
    auto select = database_.db().prepare(sql);
    select.bind(account);
    // COUNT(*) without GROUP BY gives exactly one row, even when nothing matches, so the result of
    // step() needs no check.
    select.step();
    return select.integer(0);
}

bool FriendStore::exists(const char* sql, const std::string& a, const std::string& b) {
    auto select = database_.db().prepare(sql);
    select.bind(a).bind(b);
    return select.step();
}

nlohmann::json FriendStore::people(const char* sql, const std::string& account, int64_t limit) {
    auto select = database_.db().prepare(sql);
    select.bind(account).bind(limit);
    nlohmann::json rows = nlohmann::json::array();
    while (select.step())
        rows.push_back({{"inDate", {{"S", select.text(0)}}},
                        {"nickname", {{"S", select.optional_text(1).value_or("")}}},
                        {"createdAt", {{"S", format_utc_time(select.integer(2))}}}});
    return rows;
}

void FriendStore::notify(const std::string& to, const char* type, const std::string& from) {
    notifications_.publish(
        to, {{"type", type}, {"from", from}, {"nickname", accounts_.nickname_of(from).value_or("")}});
}

void FriendStore::register_calls(CallTable& calls) {
    using Access = CallTable::Access;
    // Builds one handler per query; sql is captured as a pointer, which stays valid because the
    // three texts are string literals.
    auto lister = [this](const char* sql) {
        return [this, sql](const CallContext& c, const nlohmann::json& a) {
            return listed("rows", people(sql, c.account, integer_arg_or(a, "limit", 1, 100, 100)));
        };
    };
    calls.add("get_friend_list", Access::signed_in, lister(friends_sql));
    calls.add("get_sent_request_list", Access::signed_in, lister(sent_sql));
    calls.add("get_received_request_list", Access::signed_in, lister(received_sql));
    calls.add("send_friend_request", Access::signed_in,
              [this](const CallContext& c, const auto& a) { return send_request(c, a); });
    calls.add("accept_friend_request", Access::signed_in,
              [this](const CallContext& c, const auto& a) { return accept_request(c, a); });
    calls.add("reject_friend_request", Access::signed_in, [this](const CallContext& c, const auto& a) {
        database_.db()
            .prepare("DELETE FROM friend_requests WHERE sender = ? AND receiver = ?")
            .bind(text_arg(a, "inDate", 64))
            .bind(c.account)
            .run();
        // The caller is bound as the receiver, so a request addressed to another player matches
        // nothing and answers "404". changes() speaks of the last statement, so it is read before
        // any other runs.
        if (database_.db().changes() == 0) throw CallError("404", "no such request");
        return ok({}, "204");
    });
    calls.add("revoke_sent_request", Access::signed_in, [this](const CallContext& c, const auto& a) {
        database_.db()
            .prepare("DELETE FROM friend_requests WHERE sender = ? AND receiver = ?")
            .bind(c.account)
            .bind(text_arg(a, "inDate", 64))
            .run();
        if (database_.db().changes() == 0) throw CallError("404", "no such request");
        return ok({}, "204");
    });
    calls.add("break_friend", Access::signed_in, [this](const CallContext& c, const auto& a) {
        std::string other = text_arg(a, "inDate", 64);
        // Removes the rows of both sides in one statement, so a friendship cannot be left standing
        // for one player only.
        database_.db()
            .prepare("DELETE FROM friends WHERE (account = ? AND friend = ?) OR (account = ? AND friend = ?)")
            .bind(c.account)
            .bind(other)
            .bind(other)
            .bind(c.account)
            .run();
        if (database_.db().changes() == 0) throw CallError("404", "not friends");
        return ok({}, "204");
    });
    calls.add("send_message", Access::signed_in,
              [this](const CallContext& c, const auto& a) { return send_message(c, a); });
    calls.add("get_received_message_list", Access::signed_in, [this](const CallContext& c, const auto& a) {
        // Highest seq first, the reverse of the friend lists, so the limit drops the lowest
        // numbers.
        auto select = database_.db().prepare(
            "SELECT m.in_date, m.sender, a.nickname, m.content, m.created_at FROM messages m "
            "JOIN accounts a ON a.in_date = m.sender WHERE m.receiver = ? ORDER BY m.seq DESC LIMIT ?");
        select.bind(c.account).bind(integer_arg_or(a, "limit", 1, 100, 100));
        nlohmann::json rows = nlohmann::json::array();
        while (select.step())
            rows.push_back({{"inDate", {{"S", select.text(0)}}},
                            {"senderInDate", {{"S", select.text(1)}}},
                            {"senderNickname", {{"S", select.optional_text(2).value_or("")}}},
                            {"content", {{"S", select.text(3)}}},
                            {"createdAt", {{"S", format_utc_time(select.integer(4))}}}});
        return listed("rows", std::move(rows));
    });
    calls.add("delete_received_message", Access::signed_in, [this](const CallContext& c, const auto& a) {
        database_.db()
            .prepare("DELETE FROM messages WHERE in_date = ? AND receiver = ?")
            .bind(text_arg(a, "inDate", 64))
            .bind(c.account)
            .run();
        if (database_.db().changes() == 0) throw CallError("404", "no such message");
        return ok({}, "204");
    });
}

Reply FriendStore::send_request(const CallContext& context, const nlohmann::json& args) {
    std::string target = text_arg(args, "inDate", 64);
    if (target == context.account) throw CallError("400", "cannot befriend oneself");
    // Checks and insert share one transaction, so a limit or a duplicate that was ruled out is
    // still ruled out when the row is written. A throw rolls back and leaves the tables as they
    // were.
    database_.db().in_transaction([&] {
        if (!accounts_.is_live(target)) throw CallError("404", "no such player");
        if (exists(friendship_sql, context.account, target)) throw CallError("409", "already friends");
        // An open request in either direction blocks a new one: when B has already asked A, A gets
        // "409" and can accept B's request instead.
        if (exists(request_sql, context.account, target) || exists(request_sql, target, context.account))
            throw CallError("409", "a request is already open");
        const char* friend_count = "SELECT COUNT(*) FROM friends WHERE account = ?";
        // The limit itself already refuses: with max_friends rows stored no request goes out, with
        // one fewer it may. Both players' friends are counted, but only the caller's outgoing and
        // the target's incoming requests.
        if (count(friend_count, context.account) >= max_friends ||
            count(friend_count, target) >= max_friends ||
            count("SELECT COUNT(*) FROM friend_requests WHERE sender = ?", context.account) >= max_requests ||
            count("SELECT COUNT(*) FROM friend_requests WHERE receiver = ?", target) >= max_requests)
            throw CallError("412", "friend or request limit reached");
        database_.db()
            .prepare("INSERT INTO friend_requests (sender, receiver, created_at, seq) VALUES (?, ?, ?, ?)")
            .bind(context.account)
            .bind(target)
            .bind(clock_.now())
            .bind(database_.next_sequence())
            .run();
    });
    // Sent once the transaction has committed. Inside it, a conflict that runs the work again
    // could notify the target twice, and a rollback would announce a request that does not exist.
    notify(target, "friend_request_received", context.account);
    return ok({}, "204");
}

Reply FriendStore::accept_request(const CallContext& context, const nlohmann::json& args) {
    std::string sender = text_arg(args, "inDate", 64);
    database_.db().in_transaction([&] {
        if (!exists(request_sql, sender, context.account)) throw CallError("404", "no such request");
        const char* friend_count = "SELECT COUNT(*) FROM friends WHERE account = ?";
        // Counted again because either list may have filled since the request was sent. The throw
        // comes before the delete, so the request stays open and can be accepted later.
        if (count(friend_count, context.account) >= max_friends || count(friend_count, sender) >= max_friends)
            throw CallError("412", "friend limit reached");
        // Clears the pair in both directions, so no request is left between players who are now
        // friends.
        database_.db()
            .prepare(
                "DELETE FROM friend_requests WHERE (sender = ? AND receiver = ?) OR (sender = ? AND receiver "
                "= ?)")
            .bind(sender)
            .bind(context.account)
            .bind(context.account)
            .bind(sender)
            .run();
        // When A accepts B this stores (A, B) and (B, A), each with its own sequence number, so
        // either player's list finds the other by the account column.
        for (auto [a, b] : {std::pair{context.account, sender}, std::pair{sender, context.account}})
            database_.db()
                .prepare("INSERT INTO friends (account, friend, since, seq) VALUES (?, ?, ?, ?)")
                .bind(a)
                .bind(b)
                .bind(clock_.now())
                .bind(database_.next_sequence())
                .run();
    });
    notify(sender, "friend_request_accepted", context.account);
    return ok({}, "204");
}

Reply FriendStore::send_message(const CallContext& context, const nlohmann::json& args) {
    std::string receiver = text_arg(args, "inDate", 64);
    std::string content = text_arg(args, "content", max_message_bytes);
    if (!exists(friendship_sql, context.account, receiver))
        throw CallError("403", "messages go to friends only");
    int64_t seq = database_.next_sequence();
    database_.db()
        .prepare(
            "INSERT INTO messages (in_date, seq, sender, receiver, content, created_at) VALUES (?, ?, ?, ?, "
            "?, ?)")
        .bind(format_in_date(clock_.now(), seq))
        .bind(seq)
        .bind(context.account)
        .bind(receiver)
        .bind(content)
        .bind(clock_.now())
        .run();
    // The notice carries the sender and nickname but not the text; the receiver reads that through
    // get_received_message_list.
    notify(receiver, "message_received", context.account);
    return ok({}, "204");
}

}  // namespace backend
