/*
 * Plays whole matches between two clients of one service, from match-making through a shared room
 * to the result. Racer answers each event with the next call, and ScriptedOpponent plays the other
 * side one step at a time. Events wait until a client drains them, so a test has to alternate
 * drain and step for the match to move on. Later tests settle results by agreement, by relayed
 * finish times or by a player leaving, and read from a race-wins board which wins were counted.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "platform/backend/ScriptedOpponent.h"
#include "tests/support/Answered.h"

namespace backend::testing {
namespace {

using MatchTest = BackendFixture;

std::vector<uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

// The race hub's side of the flow, written out call by call.
struct Racer {
    // The handlers write this->client because plain client would mean the constructor's parameter,
    // which they do not capture. They hold this, so a Racer must stay where it is while its client
    // drains events.
    explicit Racer(Client& client, std::string card) : client(client), card(std::move(card)) {
        auto& events = client.match().events();
        // The handlers form a chain: joining leads to a room, the room to a request, a good
        // response to the in-game server, and that to the game room. Each step waits for the event
        // before it, and an error code in the last two ends the chain.
        events.match_making_server_joined += [this](int code) {
            log.push_back("joined " + std::to_string(code));
            settled(this->client, this->client.match().create_match_room());
        };
        events.match_room_created += [this](int code) {
            log.push_back("room " + std::to_string(code));
            settled(this->client, this->client.match().request_match_making(
                                      MatchType::random, MatchMode::one_on_one, this->card));
        };
        events.match_making_response += [this](int code, const RoomInfo& room) {
            log.push_back("response " + std::to_string(code));
            if (code != 0) return;
            // The token has to be kept before joining, because the in-game handler below needs it
            // to enter the room.
            token = room.token;
            settled(this->client, this->client.match().join_in_game_server(room.address, room.port, false));
        };
        events.in_game_server_joined += [this](int code) {
            log.push_back("in-game " + std::to_string(code));
            if (code == 0) settled(this->client, this->client.match().join_game_room(token));
        };
        // The other player may already be in the room, and then arrives in this list, or may enter
        // later and be announced by player_access. Both handlers skip the client's own session, so
        // sessions holds opponents.
        events.session_list += [this](int, const std::vector<SessionInfo>& list) {
            for (const auto& s : list)
                if (s.session_id != this->client.match().own_session_id()) sessions.push_back(s.session_id);
        };
        events.player_access += [this](const SessionInfo& s) {
            if (s.session_id != this->client.match().own_session_id()) sessions.push_back(s.session_id);
        };
        events.in_game_start += [this] { log.push_back("start"); };
        // Stored as "sender:text", so that one comparison checks both who sent a message and what
        // it said.
        events.relay_message += [this](int64_t sender, const std::vector<uint8_t>& bytes) {
            received.push_back(std::to_string(sender) + ":" + std::string(bytes.begin(), bytes.end()));
        };
        events.player_offline +=
            [this](int64_t session) { log.push_back("offline " + std::to_string(session)); };
        events.match_result += [this](const MatchResult& r) { results.push_back(r); };
    }
    Client& client;
    std::string card, token;
    std::vector<std::string> log, received;
    std::vector<int64_t> sessions;
    std::vector<MatchResult> results;
};

TEST_F(MatchTest, TwoClientsPairRelayWithSenderSessionAndShareTheResult) {
    Racer dog(player("Dog owner"), "dog_card");
    Client& other = player("Rival");
    ScriptedOpponent rival(other, "dog_card");
    // The rival answers this exact text and nothing else, so its reply proves that the message
    // arrived whole.
    rival.on_heard = [&](const std::string& text) {
        if (text == "nickname&Dog owner") rival.say("nickname&Rival");
    };

    dog.client.match().join_match_making_server();
    rival.start();
    EXPECT_TRUE(dog.log.empty());  // the pushed events wait for the client's drain
    // Stops as soon as the rival has started and the dog knows a session. The limit of 10 frames
    // turns a match that never starts into a failed check rather than a hang.
    for (int frame = 0; frame < 10 && !(rival.started() && !dog.sessions.empty()); ++frame) {
        dog.client.drain();
        rival.step();
    }
    ASSERT_TRUE(rival.started());
    EXPECT_EQ(dog.log, (std::vector<std::string>{"joined 0", "room 0", "response 0", "in-game 0", "start"}));
    int64_t dog_session = dog.client.match().own_session_id();
    int64_t rival_session = other.match().own_session_id();
    // 0 is the id of a client in no game room, so a real session has to differ from it.
    ASSERT_NE(dog_session, 0);
    ASSERT_NE(dog_session, rival_session);
    ASSERT_FALSE(dog.sessions.empty());
    EXPECT_EQ(dog.sessions.front(), rival_session);
    EXPECT_EQ(rival.opponent_session(), dog_session);

    ASSERT_TRUE(settled(dog.client, dog.client.match().send_to_game_room(bytes_of("nickname&Dog owner")))
                    .is_success());
    rival.step();
    ASSERT_EQ(rival.heard(), std::vector<std::string>{"nickname&Dog owner"});
    rival.step();  // its answer goes out in its next frame
    dog.client.drain();
    EXPECT_EQ(dog.received, std::vector<std::string>{std::to_string(rival_session) + ":nickname&Rival"});

    // The rival claims its own win. It is not settled by that alone, so the dog has no result yet.
    rival.report(true);
    rival.step();
    dog.client.drain();
    EXPECT_TRUE(dog.results.empty()) << "a claim of one's own win waits for the other side";
    // The lists are winners first, then losers. The dog names the rival as winner, which agrees
    // with the claim and settles the match.
    ASSERT_TRUE(settled(dog.client,
                        dog.client.match().report_match_end(MatchResult{{rival_session}, {dog_session}, {}}))
                    .is_success());
    dog.client.drain();
    rival.step();
    ASSERT_EQ(dog.results.size(), 1u);  // the dog's concession ends the room for both
    EXPECT_EQ(dog.results[0].winners, std::vector<int64_t>{rival_session});
    EXPECT_EQ(dog.results[0].losers, std::vector<int64_t>{dog_session});
    ASSERT_TRUE(rival.result().has_value());
    EXPECT_EQ(rival.result()->winners, std::vector<int64_t>{rival_session});
}

TEST_F(MatchTest, OnlySameCardsPairAndOutOfOrderCallsAnswerWithCodes) {
    Racer dog(player("Dog"), "dog_card");
    Racer cat(player("Cat"), "cat_card");
    settled(dog.client, dog.client.match().join_match_making_server());
    settled(cat.client, cat.client.match().join_match_making_server());
    // Several frames give a wrong pairing time to show. Both wait with different cards, so neither
    // gets a response.
    for (int frame = 0; frame < 5; ++frame) {
        dog.client.drain();
        cat.client.drain();
    }
    EXPECT_EQ(dog.log, (std::vector<std::string>{"joined 0", "room 0"}));
    EXPECT_TRUE(dog.token.empty());

    settled(dog.client, dog.client.match().cancel_match_making());
    dog.client.drain();
    // Cancelling is reported through the response event with a code other than 0, so the handler
    // stops there and the token stays empty.
    EXPECT_EQ(dog.log.back(), "response 10009");
    // The call itself is accepted with 204, and the failure arrives later as code 1 of the joined
    // event. With no match behind it, the handler does not try to enter a room.
    EXPECT_EQ(
        settled(dog.client, dog.client.match().join_in_game_server("127.0.0.1", 37100, false)).status_code,
        "204");
    dog.client.drain();
    EXPECT_EQ(dog.log.back(), "in-game 1");
    // Sending and reporting outside a game room are refused directly in the answer, not through an
    // event.
    EXPECT_EQ(settled(dog.client, dog.client.match().send_to_game_room(bytes_of("score&1"))).status_code,
              "403");
    EXPECT_EQ(settled(dog.client, dog.client.match().report_match_end({})).status_code, "403");

    Racer late(player("Late"), "dog_card");
    // This request skips joining the match-making server, and the refusal comes as an event with
    // code 9.
    settled(late.client,
            late.client.match().request_match_making(MatchType::random, MatchMode::one_on_one, "dog_card"));
    late.client.drain();
    EXPECT_EQ(late.log, std::vector<std::string>{"response 9"});  // not on the match-making server
}

TEST_F(MatchTest, LeavingOrDroppingTellsTheOtherSessionItWentOffline) {
    Racer dog(player("Dog"), "card");
    // This client is owned by the test rather than made with player, so that it can be destroyed
    // in the middle of a match.
    auto rival_client =
        std::make_unique<Client>(std::make_unique<InProcessTransport>(*service_), *stores_.back());
    ASSERT_TRUE(settled(*rival_client, rival_client->custom_sign_up("rival", rival_client->install_secret()))
                    .is_success());
    ScriptedOpponent rival(*rival_client, "card");
    settled(dog.client, dog.client.match().join_match_making_server());
    rival.start();
    for (int frame = 0; frame < 10 && !rival.started(); ++frame) {
        dog.client.drain();
        rival.step();
    }
    ASSERT_TRUE(rival.started());
    // The id has to be read before the client is gone, and the rival must not be stepped after
    // that, since it works through this client.
    int64_t rival_session = rival_client->match().own_session_id();
    rival_client.reset();  // the other game quits
    // The rival never called leave. Its client's end alone must tell the dog that the session went
    // offline.
    dog.client.drain();
    EXPECT_EQ(dog.log.back(), "offline " + std::to_string(rival_session));
    ASSERT_TRUE(settled(dog.client, dog.client.match().leave_in_game_server()).is_success());
    EXPECT_EQ(dog.client.match().own_session_id(), 0);
}

// Two players in a started room, and a race-wins board that shows which wins the server counted.
class MatchResultTest : public BackendFixture {
  protected:
    MatchResultTest() {
        // With the flag on, this board rises only by matches the service counted as won, which is
        // what counted_win relies on.
        service_->leaderboards().define("wins", "Sport_Ranking", "win",
                                        {LeaderboardStore::largest_score, true});
    }
    // Can be run again in one test once both players have left and dog.sessions is cleared. A
    // failed ASSERT in here ends this function but not the test that called it.
    void start_room() {
        settled(dog.client, dog.client.match().join_match_making_server());
        rival.start();
        for (int frame = 0; frame < 20 && !(rival.started() && !dog.sessions.empty()); ++frame) {
            dog.client.drain();
            rival.step();
        }
        ASSERT_TRUE(rival.started());
        dog_session = dog.client.match().own_session_id();
        rival_session = rival_client.match().own_session_id();
    }
    Result report(Client& client, MatchResult result) {
        return settled(client, client.match().report_match_end(result));
    }
    // Lets both sides take their waiting events, then gives the dog's latest result. The same
    // result comes back on later calls until dog.results is cleared.
    std::optional<MatchResult> result_seen() {
        dog.client.drain();
        rival.step();
        if (dog.results.empty()) return std::nullopt;
        return dog.results.back();
    }
    // Whether the server counted a won match for the client: one more win then goes on the board.
    bool counted_win(Client& client) {
        std::string& row = rows[&client];
        // An empty entry marks a client's first call. The row is inserted once and then reused for
        // later matches.
        if (row.empty())
            row = settled(client, client.insert_row("Sport_Ranking", {{"win", 0}})).row_in_date();
        const int next = wins[&client] + 1;
        settled(client, client.update_my_leaderboard_score("wins", "Sport_Ranking", row, {{"win", next}}));
        const Result shown = settled(client, client.get_my_leaderboard_rank("wins"));
        if (shown.rows().empty() || shown.rows()[0]["score"]["N"] != std::to_string(next)) return false;
        // The number moves only on success, so after a false answer the next call asks for the
        // same score again.
        wins[&client] = next;
        return true;
    }

    Racer dog{player("Dog"), "card"};
    // Members are set up in this order, after the fixture base that provides player. The rival is
    // built on rival_client and has to come after it.
    Client& rival_client = player("Rival");
    ScriptedOpponent rival{rival_client, "card"};
    int64_t dog_session = 0, rival_session = 0;
    std::map<Client*, std::string> rows;
    std::map<Client*, int> wins;
};

TEST_F(MatchResultTest, AClaimedWinWaitsForTheOtherSideAndIsCountedOnceAgreed) {
    start_room();
    // A claim of one's own win gets 409 and stays open until the other side agrees.
    EXPECT_EQ(report(rival_client, {{rival_session}, {dog_session}, {}}).status_code, "409");
    EXPECT_FALSE(result_seen());
    EXPECT_FALSE(counted_win(rival_client));
    // 999 belongs to nobody in this room. The bad report is refused without spoiling the earlier
    // claim, which the dog confirms next.
    EXPECT_EQ(report(rival_client, {{rival_session, 999}, {dog_session}, {}}).status_code, "400")
        << "a session outside the room";
    ASSERT_TRUE(report(dog.client, {{rival_session}, {dog_session}, {}}).is_success());
    ASSERT_TRUE(result_seen());
    EXPECT_EQ(result_seen()->winners, std::vector<int64_t>{rival_session});
    EXPECT_TRUE(counted_win(rival_client));
    EXPECT_FALSE(counted_win(rival_client)) << "one match, one win";
    EXPECT_FALSE(counted_win(dog.client));
}

TEST_F(MatchResultTest, RelayedFinishTimesDecideWhateverTheReportsClaim) {
    // The lower time wins: 12.5 beats 19, and 11.25 beats 20. The last two columns say whose win
    // must be counted.
    const struct {
        const char* dog_time;
        const char* rival_time;
        bool dog_wins, rival_wins;
    } races[] = {
        {"over&12.5", "over&19", true, false},
        {"over&20", "over&11.25", false, true},
        {"over&15", "over&15", true, true},  // a draw counts for both
    };
    // The win totals carry over from race to race. The dog reaches 1 in the first, asks for 2 in
    // vain in the second, and gets 2 from the draw in the third.
    for (const auto& race : races) {
        start_room();
        ASSERT_TRUE(
            settled(dog.client, dog.client.match().send_to_game_room(bytes_of(race.dog_time))).is_success());
        rival.say(race.rival_time);
        // Each claims the win; the times settle it at the first report.
        EXPECT_EQ(report(rival_client, {{rival_session}, {dog_session}, {}}).status_code,
                  race.rival_wins && !race.dog_wins ? "204" : "409")
            << race.dog_time << " " << race.rival_time;
        ASSERT_TRUE(result_seen()) << race.dog_time;
        EXPECT_EQ(counted_win(dog.client), race.dog_wins) << race.dog_time;
        EXPECT_EQ(counted_win(rival_client), race.rival_wins) << race.dog_time;
        // Both leave so that the next round can pair anew. The dog's lists are emptied as well, or
        // an old result and an old session would pass for new ones.
        settled(dog.client, dog.client.match().leave_in_game_server());
        settled(rival_client, rival_client.match().leave_in_game_server());
        dog.results.clear();
        dog.sessions.clear();
    }
}

TEST_F(MatchResultTest, AnOpponentWhoLeavesAStartedRaceLosesItAndAGivenUpSearchIsARaceAgainstTheComputer) {
    start_room();
    ASSERT_TRUE(settled(rival_client, rival_client.match().leave_in_game_server()).is_success());
    // No report was sent by anyone. The rival's leaving a started race is enough to end it in the
    // dog's favour.
    EXPECT_TRUE(result_seen());
    EXPECT_TRUE(counted_win(dog.client));
    EXPECT_FALSE(counted_win(rival_client));

    Client& alone = player("Alone");
    auto& match = alone.match();
    // No Racer drives this client, so the steps are called by hand in the order the event handlers
    // would use.
    settled(alone, match.join_match_making_server());
    settled(alone, match.create_match_room());
    settled(alone, match.request_match_making(MatchType::random, MatchMode::one_on_one, "nobody's card"));
    // One second short of the wait, so giving up here must not count as a win.
    clock_.advance(MatchServer::ai_fallback_seconds - 1);
    settled(alone, match.cancel_match_making());
    EXPECT_FALSE(counted_win(alone)) << "given up before the game's wait";
    // The search starts again without a new room. This time the full wait passes, and exactly that
    // length is already enough.
    settled(alone, match.request_match_making(MatchType::random, MatchMode::one_on_one, "nobody's card"));
    clock_.advance(MatchServer::ai_fallback_seconds);
    settled(alone, match.cancel_match_making());
    settled(alone, match.leave_match_making_server());
    EXPECT_TRUE(counted_win(alone));
    // One search that was given up is worth one win, so the second question finds nothing left.
    EXPECT_FALSE(counted_win(alone));
}

}  // namespace
}  // namespace backend::testing
