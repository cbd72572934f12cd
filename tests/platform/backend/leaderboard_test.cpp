#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "tests/support/Answered.h"

namespace backend::testing {
namespace {

class LeaderboardTest : public BackendFixture {
  protected:
    LeaderboardTest() { service_->leaderboards().define("deco_board", "Ranking", "deco"); }

    // Inserts the player's "Ranking" row and puts the score on the board.
    std::string score(Client& client, int deco) {
        std::string row = settled(client, client.insert_row("Ranking", {{"deco", deco}})).row_in_date();
        EXPECT_TRUE(settled(client, client.update_my_leaderboard_score("deco_board", "Ranking", row,
                                                                       {{"deco", deco}}))
                        .is_success());
        return row;
    }
};

TEST_F(LeaderboardTest, PagesRankPlayersBestFirstEarlierScoreWinningTies) {
    Client& viewer = player("Viewer");
    EXPECT_EQ(settled(viewer, viewer.get_leaderboard("deco_board", 6, 0)).status_code, "204");
    EXPECT_EQ(settled(viewer, viewer.get_my_leaderboard_rank("deco_board")).status_code, "404");

    Client& a = player("A");
    Client& b = player("B");
    Client& c = player("C");
    score(a, 50);
    score(b, 80);
    score(c, 50);
    Result page = settled(viewer, viewer.get_leaderboard("deco_board", 2, 0));
    ASSERT_EQ(page.rows().size(), 2u);
    EXPECT_EQ(page.rows()[0]["nickname"]["S"], "B");
    EXPECT_EQ(page.rows()[0]["rank"]["N"], "1");
    EXPECT_EQ(page.rows()[0]["score"]["N"], "80");
    EXPECT_EQ(page.rows()[0]["gamerInDate"]["S"], b.account_in_date());
    EXPECT_EQ(page.rows()[1]["nickname"]["S"], "A");
    Result rest = settled(viewer, viewer.get_leaderboard("deco_board", 6, 2));
    ASSERT_EQ(rest.rows().size(), 1u);
    EXPECT_EQ(rest.rows()[0]["rank"]["N"], "3");
    EXPECT_EQ(settled(viewer, viewer.get_leaderboard("deco_board", 6, 6)).status_code, "204");

    Result mine = settled(c, c.get_my_leaderboard_rank("deco_board"));
    EXPECT_EQ(mine.rows()[0]["rank"]["N"], "3");
    EXPECT_EQ(mine.rows()[0]["score"]["N"], "50");

    service_->accounts().set_suspended(b.account_in_date(), true);
    EXPECT_EQ(settled(viewer, viewer.get_leaderboard("deco_board", 6, 0)).rows()[0]["nickname"]["S"], "A");
}

TEST_F(LeaderboardTest, ScoreUpdateWritesTheRowAndRefusesWhatDoesNotFit) {
    Client& client = player("Pat");
    std::string row = score(client, 10);
    ASSERT_TRUE(
        settled(client, client.update_my_leaderboard_score("deco_board", "Ranking", row, {{"deco", 30}}))
            .is_success());
    EXPECT_EQ(settled(client, client.get_my_row("Ranking", row)).json["row"]["deco"]["N"], "30");
    EXPECT_EQ(settled(client, client.get_my_leaderboard_rank("deco_board")).rows()[0]["score"]["N"], "30");

    EXPECT_EQ(settled(client, client.update_my_leaderboard_score("no_board", "Ranking", row, {{"deco", 1}}))
                  .status_code,
              "404");
    EXPECT_EQ(
        settled(client, client.update_my_leaderboard_score("deco_board", "Sport_Ranking", row, {{"deco", 1}}))
            .status_code,
        "400");
    EXPECT_EQ(settled(client, client.update_my_leaderboard_score("deco_board", "Ranking", row, {{"win", 1}}))
                  .status_code,
              "400");
    EXPECT_EQ(settled(client, client.update_my_leaderboard_score("deco_board", "Ranking", "", {{"deco", 1}}))
                  .status_code,
              "400");
    Client& other = player("Other");
    std::string others = settled(other, other.insert_row("Ranking", {{"deco", 5}})).row_in_date();
    EXPECT_EQ(
        settled(client, client.update_my_leaderboard_score("deco_board", "Ranking", others, {{"deco", 99}}))
            .status_code,
        "403");
    EXPECT_EQ(settled(client, client.get_my_leaderboard_rank("deco_board")).rows()[0]["score"]["N"], "30");
    EXPECT_EQ(settled(client, client.get_leaderboard("no_board", 6, 0)).status_code, "404");

    int answered = 0;
    client.update_my_leaderboard_score("deco_board", "Ranking", row, {{"deco", 40}})
        .then([&](const Result& r) { answered += r.is_success(); });
    client.poll();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(settled(client, client.get_my_leaderboard_rank("deco_board")).rows()[0]["score"]["N"], "40");
}

}  // namespace
}  // namespace backend::testing
