/*
 * Plays the game client's leaderboard calls against a running service and checks the status codes
 * and the typed cells that come back, where a number is text under "N" and a string is under "S".
 * A score reaches a board through a table row: the player inserts the row, then names its inDate
 * in the score update, which writes the row and the board together. Pages and own ranks are read
 * back afterwards to see what was kept. Board rules, suspensions, seeded scores and won matches
 * are set directly on service_, as no client call here does that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BackendFixture.h"
#include "tests/support/Answered.h"

namespace backend::testing {
namespace {

// deco_board is defined before each test without a fourth argument, so it has the default rule.
// That rule still turns away negative, fractional and non-finite scores, as the refusal test
// shows.
class LeaderboardTest : public BackendFixture {
  protected:
    LeaderboardTest() { service_->leaderboards().define("deco_board", "Ranking", "deco"); }

    // Inserts the player's "Ranking" row and puts the score on the board.
    std::string score(Client& client, int deco) {
        // The inDate is the row's key. It is returned so that a test can update the same row
        // later, because calling score again would insert another one.
        std::string row = settled(client, client.insert_row("Ranking", {{"deco", deco}})).row_in_date();
        // EXPECT is needed here: a gtest ASSERT returns without a value, so it does not compile in
        // a function that returns a string.
        EXPECT_TRUE(settled(client, client.update_my_leaderboard_score("deco_board", "Ranking", row,
                                                                       {{"deco", deco}}))
                        .is_success());
        return row;
    }
};

TEST_F(LeaderboardTest, PagesRankPlayersBestFirstEarlierScoreWinningTies) {
    Client& viewer = player("Viewer");
    // An empty page is a success with nothing in it, 204, while asking for one's own rank without
    // having a score is 404.
    EXPECT_EQ(settled(viewer, viewer.get_leaderboard("deco_board", 6, 0)).status_code, "204");
    EXPECT_EQ(settled(viewer, viewer.get_my_leaderboard_rank("deco_board")).status_code, "404");

    Client& a = player("A");
    Client& b = player("B");
    Client& c = player("C");
    // The order of these calls decides the tie. A reaches 50 before C, so B is 1 with 80, A is 2
    // and C is 3.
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
    // The last two arguments are the page size and how many places to skip. Skipping 2 leaves C
    // alone, and its rank is still 3 because ranks count from the top of the board, not of the
    // page.
    Result rest = settled(viewer, viewer.get_leaderboard("deco_board", 6, 2));
    ASSERT_EQ(rest.rows().size(), 1u);
    EXPECT_EQ(rest.rows()[0]["rank"]["N"], "3");
    EXPECT_EQ(settled(viewer, viewer.get_leaderboard("deco_board", 6, 6)).status_code, "204");

    Result mine = settled(c, c.get_my_leaderboard_rank("deco_board"));
    EXPECT_EQ(mine.rows()[0]["rank"]["N"], "3");
    EXPECT_EQ(mine.rows()[0]["score"]["N"], "50");

    // A suspended player drops out of the listing at once, so A moves up to the first place.
    service_->accounts().set_suspended(b.account_in_date(), true);
    EXPECT_EQ(settled(viewer, viewer.get_leaderboard("deco_board", 6, 0)).rows()[0]["nickname"]["S"], "A");
}

TEST_F(LeaderboardTest, ScoreUpdateWritesTheRowAndRefusesWhatDoesNotFit) {
    Client& client = player("Pat");
    std::string row = score(client, 10);
    ASSERT_TRUE(
        settled(client, client.update_my_leaderboard_score("deco_board", "Ranking", row, {{"deco", 30}}))
            .is_success());
    // One update has to show in both places, the row's column and the board's score.
    EXPECT_EQ(settled(client, client.get_my_row("Ranking", row)).json["row"]["deco"]["N"], "30");
    EXPECT_EQ(settled(client, client.get_my_leaderboard_rank("deco_board")).rows()[0]["score"]["N"], "30");

    // The refusals differ by cause: an unknown board is 404; a table or column other than the
    // board's own, or an empty row key, is 400; another player's row is 403.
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
    // None of the refused updates, not even the 99 aimed at the other player's row, may move this
    // score from 30.
    EXPECT_EQ(settled(client, client.get_my_leaderboard_rank("deco_board")).rows()[0]["score"]["N"], "30");
    EXPECT_EQ(settled(client, client.get_leaderboard("no_board", 6, 0)).status_code, "404");

    // The callback form is tested without the settled helper: a single poll must deliver the
    // answer. The sum reaches 1 only if the callback ran and saw a success. It captures a local by
    // reference, so it has to run before the test returns.
    int answered = 0;
    client.update_my_leaderboard_score("deco_board", "Ranking", row, {{"deco", 40}})
        .then([&](const Result& r) { answered += r.is_success(); });
    client.poll();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(settled(client, client.get_my_leaderboard_rank("deco_board")).rows()[0]["score"]["N"], "40");
}

TEST_F(LeaderboardTest, ScoresTheGameCannotReachAreRefusedAndTheBoardKeepsItsLastScore) {
    // The rule in braces is the highest score taken and a flag that ties rises to won matches, off
    // here.
    service_->leaderboards().define("bounded", "Ranking", "deco", {500, false});
    Client& client = player("Pat");
    std::string row = settled(client, client.insert_row("Ranking", {{"deco", 1}})).row_in_date();
    // The limit itself is allowed: 500 passes here and 501 is refused below.
    ASSERT_TRUE(
        settled(client, client.update_my_leaderboard_score("bounded", "Ranking", row, {{"deco", 500}}))
            .is_success());
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* board;
        // A json value lets whole numbers and doubles share one table. Both boards read the deco
        // column of Ranking, so one row serves for all entries.
        nlohmann::json score;
    } refused[] = {
        {"deco_board", 9007199254740992.0},
        {"deco_board", -5},
        {"deco_board", 1e308},
        {"deco_board", infinity},
        {"deco_board", NAN},
        {"deco_board", 2.5},
        {"bounded", 501},
    };
    // The message names the failing entry. Infinity and NaN both print as null there, since JSON
    // has no form for them.
    for (const auto& bad : refused)
        EXPECT_EQ(settled(client, client.update_my_leaderboard_score(bad.board, "Ranking", row,
                                                                     {{"deco", bad.score}}))
                      .status_code,
                  "400")
            << bad.board << " " << bad.score.dump();
    // A refused score must not reach the row either, so both the board and the row still hold 500.
    EXPECT_EQ(settled(client, client.get_my_leaderboard_rank("bounded")).rows()[0]["score"]["N"], "500");
    EXPECT_EQ(settled(client, client.get_my_row("Ranking", row)).json["row"]["deco"]["N"], "500");
    // A plain row takes no infinity either, so no column reads back as null.
    EXPECT_EQ(
        settled(client, client.update_row("Ranking", row, client.account_in_date(), {{"deco", infinity}}))
            .status_code,
        "400");
}

TEST_F(LeaderboardTest, RaceWinsRiseOnlyByTheMatchesTheServerSawWonAndMayAlwaysFall) {
    service_->leaderboards().define("wins", "Sport_Ranking", "win", {LeaderboardStore::largest_score, true});
    Client& client = player("Runner");
    std::string row = settled(client, client.insert_row("Sport_Ranking", {{"win", 0}})).row_in_date();
    // The game's count may hold races won against the computer: the board takes what the service saw.
    auto shown_after_upload = [&](int wins) {
        // The upload answers 204 even when the board takes less than was sent, so the rank has to
        // be read back to learn the real score.
        EXPECT_EQ(
            settled(client, client.update_my_leaderboard_score("wins", "Sport_Ranking", row, {{"win", wins}}))
                .status_code,
            "204");
        return settled(client, client.get_my_leaderboard_rank("wins")).rows()[0]["score"]["N"];
    };
    EXPECT_EQ(shown_after_upload(1), "0") << "no match won yet";
    service_->leaderboards().count_match_won(client.account_in_date());
    service_->leaderboards().count_match_won(client.account_in_date());
    // From 0 the two counted wins allow a rise to 2 although 3 was sent. That uses both up, so
    // sending 4 next changes nothing.
    EXPECT_EQ(shown_after_upload(3), "2") << "two matches won, not three";
    EXPECT_EQ(shown_after_upload(4), "2") << "both wins spent";
    EXPECT_EQ(shown_after_upload(0), "0") << "the month's count starts again";
    // After the fall to 0, one new win lifts the board to 1, whatever higher number is sent.
    service_->leaderboards().count_match_won(client.account_in_date());
    EXPECT_EQ(shown_after_upload(5), "1");
}

TEST_F(LeaderboardTest, OwnRankCountsOnlyListedPlayersAheadWithTiesByTime) {
    // Seeded straight into the store: a board far larger than a test could sign up.
    std::vector<std::string> seeded;
    // 120 players over i % 40 gives three players for each score from 0 to 39, for example players
    // 5, 45 and 85 with 5.
    for (int i = 0; i < 120; ++i) {
        seeded.push_back(service_->accounts().create_player("P" + std::to_string(i)));
        service_->leaderboards().seed("deco_board", seeded.back(), i % 40);
    }
    Client& client = player("Me");
    score(client, 20);
    // Above 20: three players of each of 21 to 39; three scored 20 before.
    EXPECT_EQ(settled(client, client.get_my_leaderboard_rank("deco_board")).rows()[0]["rank"]["N"], "61");
    service_->accounts().set_suspended(seeded[39], true);  // one of the 39s
    EXPECT_EQ(settled(client, client.get_my_leaderboard_rank("deco_board")).rows()[0]["rank"]["N"], "60");
    // With one 39 suspended, 56 players are above 20 and the seeded 20s hold ranks 57 to 59.
    // Skipping 57 therefore shows ranks 58, 59 and 60, the last being this player.
    Result page = settled(client, client.get_leaderboard("deco_board", 3, 57));
    ASSERT_EQ(page.rows().size(), 3u);
    EXPECT_EQ(page.rows()[0]["score"]["N"], "20");
    EXPECT_EQ(page.rows()[2]["nickname"]["S"], "Me");
    EXPECT_EQ(page.rows()[2]["rank"]["N"], "60");
}

TEST_F(LeaderboardTest, EveryServiceHasTheGamesBoardsAndAStartKeepsAnOperatorsRule) {
    // Each call inserts a fresh row and returns the status of the score update. The board was
    // never defined in this test, so a 204 proves that the service brings it along.
    auto deco = [](Client& c, int score) {
        const std::string room = settled(c, c.insert_row("Ranking", {{"deco", 0}})).row_in_date();
        return settled(c,
                       c.update_my_leaderboard_score("deco_score_board", "Ranking", room, {{"deco", score}}))
            .status_code;
    };
    Client& bori = player("Bori");
    EXPECT_EQ(deco(bori, 900), "204");
    const std::string race = settled(bori, bori.insert_row("Sport_Ranking", {{"win", 0}})).row_in_date();
    ASSERT_EQ(settled(bori, bori.update_my_leaderboard_score("sport_score_board", "Sport_Ranking", race,
                                                             {{"win", 1}}))
                  .status_code,
              "204");
    EXPECT_EQ(settled(bori, bori.get_my_leaderboard_rank("sport_score_board")).rows()[0]["score"]["N"], "0")
        << "the race wins rise only by races the service saw won";

    // Redefining an existing board replaces its rule. The 900 that was accepted above must be
    // refused after the restart, which shows that start-up does not put its own rule back.
    service_->leaderboards().define("deco_score_board", "Ranking", "deco", {500, false});
    restart_service();
    EXPECT_EQ(deco(player("Nabi"), 900), "400") << "the operator's most holds after a start";
}
}  // namespace
}  // namespace backend::testing
