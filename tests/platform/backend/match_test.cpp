#include <gtest/gtest.h>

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
    explicit Racer(Client& client, std::string card) : client(client), card(std::move(card)) {
        auto& events = client.match().events();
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
            token = room.token;
            settled(this->client, this->client.match().join_in_game_server(room.address, room.port, false));
        };
        events.in_game_server_joined += [this](int code) {
            log.push_back("in-game " + std::to_string(code));
            if (code == 0) settled(this->client, this->client.match().join_game_room(token));
        };
        events.session_list += [this](int, const std::vector<SessionInfo>& list) {
            for (const auto& s : list)
                if (s.session_id != this->client.match().own_session_id()) sessions.push_back(s.session_id);
        };
        events.player_access += [this](const SessionInfo& s) {
            if (s.session_id != this->client.match().own_session_id()) sessions.push_back(s.session_id);
        };
        events.in_game_start += [this] { log.push_back("start"); };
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
    rival.on_heard = [&](const std::string& text) {
        if (text == "nickname&Dog owner") rival.say("nickname&Rival");
    };

    dog.client.match().join_match_making_server();
    rival.start();
    EXPECT_TRUE(dog.log.empty());  // the pushed events wait for the client's drain
    for (int frame = 0; frame < 10 && !(rival.started() && !dog.sessions.empty()); ++frame) {
        dog.client.drain();
        rival.step();
    }
    ASSERT_TRUE(rival.started());
    EXPECT_EQ(dog.log, (std::vector<std::string>{"joined 0", "room 0", "response 0", "in-game 0", "start"}));
    int64_t dog_session = dog.client.match().own_session_id();
    int64_t rival_session = other.match().own_session_id();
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

    rival.report(true);
    rival.step();
    settled(dog.client, dog.client.match().report_match_end(MatchResult{{dog_session}, {rival_session}, {}}));
    dog.client.drain();
    rival.step();
    ASSERT_EQ(dog.results.size(), 1u);  // the first report ends the room for both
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
    for (int frame = 0; frame < 5; ++frame) {
        dog.client.drain();
        cat.client.drain();
    }
    EXPECT_EQ(dog.log, (std::vector<std::string>{"joined 0", "room 0"}));
    EXPECT_TRUE(dog.token.empty());

    settled(dog.client, dog.client.match().cancel_match_making());
    dog.client.drain();
    EXPECT_EQ(dog.log.back(), "response 10009");
    EXPECT_EQ(
        settled(dog.client, dog.client.match().join_in_game_server("127.0.0.1", 37100, false)).status_code,
        "204");
    dog.client.drain();
    EXPECT_EQ(dog.log.back(), "in-game 1");
    EXPECT_EQ(settled(dog.client, dog.client.match().send_to_game_room(bytes_of("score&1"))).status_code,
              "403");
    EXPECT_EQ(settled(dog.client, dog.client.match().report_match_end({})).status_code, "403");

    Racer late(player("Late"), "dog_card");
    settled(late.client,
            late.client.match().request_match_making(MatchType::random, MatchMode::one_on_one, "dog_card"));
    late.client.drain();
    EXPECT_EQ(late.log, std::vector<std::string>{"response 9"});  // not on the match-making server
}

TEST_F(MatchTest, LeavingOrDroppingTellsTheOtherSessionItWentOffline) {
    Racer dog(player("Dog"), "card");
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
    int64_t rival_session = rival_client->match().own_session_id();
    rival_client.reset();  // the other game quits
    dog.client.drain();
    EXPECT_EQ(dog.log.back(), "offline " + std::to_string(rival_session));
    ASSERT_TRUE(settled(dog.client, dog.client.match().leave_in_game_server()).is_success());
    EXPECT_EQ(dog.client.match().own_session_id(), 0);
}

}  // namespace
}  // namespace backend::testing
