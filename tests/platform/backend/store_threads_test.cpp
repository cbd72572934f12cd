// Many connections at once, each on its own thread, as a server runs them:
// every acknowledged write is there afterwards, row ids stay unique, and a
// check-then-write transaction (a nickname, a coupon's last uses) lets
// exactly one thread through.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <set>
#include <thread>

#include "BackendFixture.h"
#include "platform/backend/CallError.h"
#include "tests/support/Answered.h"

namespace backend::testing {
namespace {

using StoreThreadsTest = BackendFixture;

constexpr int threads = 8;
constexpr int rows_per_thread = 12;

struct Outcome {
    std::string account;
    std::map<std::string, int> rows;  // row id -> the last value written
    bool got_nickname = false;
    bool redeemed = false;
    std::string failure;
};

TEST_F(StoreThreadsTest, ConcurrentCallsKeepEveryAcknowledgedWriteAndRaceNoCheck) {
    service_->leaderboards().define("deco_board", "Ranking", "deco");
    const std::string coupon = service_->mail().create_coupons("Gift", "coin", 10, 1, 3).front();
    std::vector<Client*> clients;
    for (int i = 0; i < threads; ++i) clients.push_back(&new_client());

    std::vector<Outcome> outcomes(threads);
    std::atomic<int> ready = 0;
    std::vector<std::thread> running;
    for (int i = 0; i < threads; ++i) {
        running.emplace_back([&, i] {
            Client& client = *clients[static_cast<size_t>(i)];
            Outcome& out = outcomes[static_cast<size_t>(i)];
            auto fail = [&](const std::string& what, const Result& result) {
                if (out.failure.empty())
                    out.failure = what + ": " + result.status_code + " " + result.message;
            };
            ++ready;
            while (ready < threads) std::this_thread::yield();
            Result signed_up = settled(
                client, client.custom_sign_up("player-" + std::to_string(i), client.install_secret()));
            if (!signed_up.is_success()) return fail("sign up", signed_up);
            out.account = client.account_in_date();
            Result named = settled(client, client.create_nickname("Twin"));
            out.got_nickname = named.is_success();
            if (!named.is_success() && named.status_code != "409") fail("nickname", named);
            for (int n = 0; n < rows_per_thread; ++n) {
                Result inserted = settled(client, client.insert_row("save_data", {{"value", n}}));
                if (!inserted.is_success()) return fail("insert", inserted);
                out.rows[inserted.row_in_date()] = n;
            }
            for (auto& [row, value] : out.rows) {
                value += 100 * (i + 1);
                Result updated =
                    settled(client, client.update_row("save_data", row, out.account, {{"value", value}}));
                if (!updated.is_success()) return fail("update", updated);
            }
            Result ranked = settled(client, client.insert_row("Ranking", {{"deco", i}}));
            Result scored =
                settled(client, client.update_my_leaderboard_score("deco_board", "Ranking",
                                                                   ranked.row_in_date(), {{"deco", i}}));
            if (!scored.is_success()) fail("score", scored);
            auto held = service_->lease_store();
            try {
                service_->mail().redeem_coupon(coupon, out.account);
                out.redeemed = true;
            } catch (const CallError& refused) {
                if (refused.status_code() != "410") out.failure = std::string("coupon: ") + refused.what();
            }
        });
    }
    for (auto& thread : running) thread.join();

    int nicknames = 0, redeemed = 0;
    std::set<std::string> row_ids;
    for (const Outcome& out : outcomes) {
        EXPECT_EQ(out.failure, "");
        nicknames += out.got_nickname;
        redeemed += out.redeemed;
        for (const auto& [row, value] : out.rows) row_ids.insert(row);
    }
    EXPECT_EQ(nicknames, 1);
    EXPECT_EQ(redeemed, 3);
    EXPECT_EQ(row_ids.size(), static_cast<size_t>(threads * rows_per_thread));

    restart_service();
    std::map<std::string, std::pair<std::string, std::string>> stored;  // row id -> owner, value
    for (const auto& row : service_->tables().all_rows("save_data"))
        stored[row["inDate"]["S"]] = {row["owner_inDate"]["S"], row["value"]["N"]};
    ASSERT_EQ(stored.size(), row_ids.size());
    for (const Outcome& out : outcomes)
        for (const auto& [row, value] : out.rows)
            EXPECT_EQ(stored[row], std::pair(out.account, std::to_string(value))) << row;
    Result page =
        settled_on(player("Viewer"), [&](Client& c) { return c.get_leaderboard("deco_board", 20, 0); });
    ASSERT_EQ(page.rows().size(), static_cast<size_t>(threads));
    for (int rank = 0; rank < threads; ++rank)
        EXPECT_EQ(page.rows()[static_cast<size_t>(rank)]["score"]["N"], std::to_string(threads - 1 - rank));
}

TEST_F(StoreThreadsTest, AStoreReachedFromAnotherThreadWithoutALeaseIsRefused) {
    std::string refused;
    std::thread([&] {
        try {
            service_->tables().all_rows("save_data");
        } catch (const DatabaseError& e) {
            refused = e.what();
        }
        auto held = service_->lease_store();
        EXPECT_TRUE(service_->tables().all_rows("save_data").empty());
    }).join();
    EXPECT_NE(refused.find("without a lease"), std::string::npos) << refused;
}

}  // namespace
}  // namespace backend::testing
