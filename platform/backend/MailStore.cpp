/*
 * Keeps posts, notices and coupons as rows of the service database and answers the signed-in calls
 * that list and claim them. A post enters through post, either directly or from redeem_coupon,
 * shows up in get_post_list while its claimed flag is 0, and leaves the list once
 * receive_post_item sets the flag. Checks and the writes that depend on them share one
 * transaction, so that no other claim or redemption comes between them.
 */
#include "platform/backend/MailStore.h"

#include <cctype>

#include "platform/backend/Args.h"
#include "platform/backend/CallError.h"
#include "platform/backend/Secrets.h"
#include "platform/backend/ServerTime.h"

namespace backend {

MailStore::MailStore(ServiceDatabase& database, const ServerClock& clock, AccountStore& accounts)
    : database_(database), clock_(clock), accounts_(accounts) {}

namespace {

// The count is sent as text, both inside the item and beside it: a count of 5 appears twice as
// "5". The array holds one entry because a post carries one item.
nlohmann::json post_items(const std::string& item, int64_t count) {
    const std::string amount = std::to_string(count);
    return nlohmann::json::array(
        {{{"item", {{"item", item}, {"itemCount", amount}}}, {"itemCount", amount}}});
}

}  // namespace

// Shared by post and the two post calls, so that a post cannot be stored under a kind the calls
// would refuse to list.
void MailStore::check_kind(const std::string& kind) {
    if (kind != "coupon" && kind != "admin" && kind != "rank")
        throw CallError("400", "unknown post kind " + kind);
}

void MailStore::register_calls(CallTable& calls) {
    using Access = CallTable::Access;
    calls.add("get_post_list", Access::signed_in, [this](const CallContext& c, const auto& a) {
        std::string kind = text_arg(a, "kind", 16);
        check_kind(kind);
        // Oldest first by sequence number, so posts beyond the limit come into view as the earlier
        // ones are claimed.
        auto select = database_.db().prepare(
            "SELECT in_date, title, content, item, item_count FROM posts WHERE account = ? AND kind = ? AND "
            "claimed = 0 ORDER BY seq LIMIT ?");
        select.bind(c.account).bind(kind).bind(integer_arg_or(a, "limit", 1, 100, 10));
        nlohmann::json posts = nlohmann::json::array();
        while (select.step())
            posts.push_back({{"inDate", select.text(0)},
                             {"title", select.text(1)},
                             {"content", select.text(2)},
                             {"postItems", post_items(select.text(3), select.integer(4))}});
        return listed("postList", std::move(posts));
    });
    calls.add("receive_post_item", Access::signed_in, [this](const CallContext& c, const auto& a) {
        std::string kind = text_arg(a, "kind", 16);
        check_kind(kind);
        std::string in_date = text_arg(a, "inDate", 64);
        // The lookup and the update must stay in one transaction: apart, two claims of the same
        // post could both find claimed = 0 and both receive the item.
        return database_.db().in_transaction([&] {
            auto select = database_.db().prepare(
                "SELECT item, item_count, content FROM posts WHERE in_date = ? AND account = ? AND kind = ? "
                "AND "
                "claimed = 0");
            // The account and kind are part of the lookup, so another player's post gives the same
            // "404" as one that is claimed or does not exist.
            select.bind(in_date).bind(c.account).bind(kind);
            if (!select.step()) throw CallError("404", "no such post, or already claimed");
            std::string item = select.text(0);
            nlohmann::json items = post_items(item, select.integer(1));
            database_.db().prepare("UPDATE posts SET claimed = 1 WHERE in_date = ?").bind(in_date).run();
            // Here the post's content is the guest account to hand over. select still stands on
            // its row, so it must not be stepped again before this read.
            if (kind == "admin" && item == "uuid") accounts_.hand_guest_login(c.account, select.text(2));
            return ok({{"postItems", std::move(items)}});
        });
    });
    // Notices belong to no account, so every signed-in player gets the same list, newest first.
    // Each value is wrapped in an object under "S", unlike the plain values of the post list.
    calls.add("get_notice_list", Access::signed_in, [this](const CallContext&, const auto& a) {
        auto select =
            database_.db().prepare("SELECT in_date, title, content FROM notices ORDER BY seq DESC LIMIT ?");
        select.bind(integer_arg_or(a, "limit", 1, 100, 10));
        nlohmann::json rows = nlohmann::json::array();
        while (select.step())
            rows.push_back({{"inDate", {{"S", select.text(0)}}},
                            {"title", {{"S", select.text(1)}}},
                            {"content", {{"S", select.text(2)}}}});
        return listed("rows", std::move(rows));
    });
}

std::string MailStore::post(const std::string& account, const Mail& mail) {
    check_kind(mail.kind);
    if (mail.item.empty() || mail.item.size() > 64) throw CallError("400", "a post needs an item name");
    return database_.db().in_transaction([&] {
        // The sequence number goes into the id as well as into its own column, and the lists sort
        // by that column rather than by the id.
        int64_t seq = database_.next_sequence();
        std::string in_date = format_in_date(clock_.now(), seq);
        database_.db()
            .prepare(
                "INSERT INTO posts (in_date, seq, account, kind, title, content, item, item_count, "
                "created_at) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(in_date)
            .bind(seq)
            .bind(account)
            .bind(mail.kind)
            .bind(mail.title)
            .bind(mail.content)
            .bind(mail.item)
            .bind(mail.count)
            .bind(clock_.now())
            .run();
        return in_date;
    });
}

std::string MailStore::add_notice(const std::string& title, const std::string& content) {
    return database_.db().in_transaction([&] {
        int64_t seq = database_.next_sequence();
        std::string in_date = format_in_date(clock_.now(), seq);
        database_.db()
            .prepare("INSERT INTO notices (in_date, seq, title, content, created_at) VALUES (?, ?, ?, ?, ?)")
            .bind(in_date)
            .bind(seq)
            .bind(title)
            .bind(content)
            .bind(clock_.now())
            .run();
        return in_date;
    });
}

// Either all the codes are made or the call throws; the whole batch is one transaction.
std::vector<std::string> MailStore::create_coupons(const std::string& title, const std::string& item,
                                                   int64_t count, int codes, int64_t uses) {
    if (item.empty() || codes < 1 || uses < 1)
        throw CallError("400", "a coupon needs an item, codes and uses");
    return database_.db().in_transaction([&] {
        std::vector<std::string> made;
        while (static_cast<int>(made.size()) < codes) {
            std::string code = random_hex(8);
            // The cast to unsigned char is needed because toupper is undefined for negative char
            // values. redeem_coupon binds a code just as it is given, without changing its case.
            for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            auto taken = database_.db().prepare("SELECT 1 FROM coupons WHERE code = ?");
            taken.bind(code);
            // A code already in the table is drawn again and not counted, so the loop ends with
            // exactly the number asked for. Codes inserted earlier in this batch are found too,
            // which keeps the batch free of duplicates.
            if (taken.step()) continue;
            database_.db()
                .prepare(
                    "INSERT INTO coupons (code, title, item, item_count, uses_left) VALUES (?, ?, ?, ?, ?)")
                .bind(code)
                .bind(title)
                .bind(item)
                .bind(count)
                .bind(uses)
                .run();
            made.push_back(code);
        }
        return made;
    });
}

// The checks run from unknown code to repeated player to spent uses, and the order decides the
// status. With one use left, the first player brings uses_left to 0; a second player then gets
// "410", while the first one trying again gets "409".
void MailStore::redeem_coupon(const std::string& code, const std::string& account) {
    database_.db().in_transaction([&] {
        auto select =
            database_.db().prepare("SELECT title, item, item_count, uses_left FROM coupons WHERE code = ?");
        select.bind(code);
        if (!select.step()) throw CallError("404", "no such coupon code");
        auto used = database_.db().prepare("SELECT 1 FROM coupon_redemptions WHERE code = ? AND account = ?");
        used.bind(code).bind(account);
        if (used.step()) throw CallError("409", "coupon already redeemed by this player");
        if (select.integer(3) < 1) throw CallError("410", "coupon used up");
        database_.db()
            .prepare("UPDATE coupons SET uses_left = uses_left - 1 WHERE code = ?")
            .bind(code)
            .run();
        // This row is what the "409" check above finds the next time the same account tries the
        // code.
        database_.db()
            .prepare("INSERT INTO coupon_redemptions (code, account) VALUES (?, ?)")
            .bind(code)
            .bind(account)
            .run();
        // post opens a transaction of its own inside this one, so in_transaction has to allow
        // nesting. The use, the redemption and the post belong together: a use must not be spent
        // without a post to show for it.
        post(account, Mail{"coupon", select.text(0), "", select.text(1), select.integer(2)});
    });
}

}  // namespace backend
