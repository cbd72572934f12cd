// The game's line to a backend server (WebSocketTransport) against a real server on loopback, one that
// goes away and comes back, and one that never answers: the game's thread never waits, answers and
// pushed events come out of drain() in order, and an outage is told once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "BackendFixture.h"
#include "LatencyProxy.h"
#include "SilentServer.h"
#include "platform/backend/net/Server.h"
#include "platform/backend/net/ServerGate.h"
#include "platform/backend/net/WebSocketTransport.h"
#include "tests/support/OwnTime.h"

namespace backend::testing {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What reached the game through drain(): "answer CALL STATUS" (STATUS "none" when unanswered) and
// "KIND TYPE-OR-STATE" for pushed events.
struct Game {
    explicit Game(const Endpoint& at) : line(at) {
        line.on_pushed([this](const Pushed& pushed) {
            heard.push_back(pushed.kind + " " + pushed.body.value("type", pushed.body.value("state", "")));
            bodies.push_back(pushed.body);
        });
    }
    void submit(const std::string& call, nlohmann::json args = nlohmann::json::object()) {
        line.submit(Request{call, std::move(args), token}, [this, call](Reply reply) {
            heard.push_back("answer " + call + " " + (reply.answered ? reply.status_code : "none"));
            last = std::move(reply);
        });
    }
    // Drains as a game's frames would, for at most `limit`, until the condition holds.
    bool until(const std::function<bool()>& done, milliseconds limit = milliseconds(5000)) {
        const auto end = Clock::now() + limit;
        for (;;) {
            line.drain();
            if (done() || Clock::now() > end) return done();
            std::this_thread::sleep_for(milliseconds(1));
        }
    }
    Reply call(const std::string& name, nlohmann::json args = nlohmann::json::object()) {
        const size_t before = heard.size();
        submit(name, std::move(args));
        until([&] {
            for (size_t i = before; i < heard.size(); ++i)
                if (heard[i].rfind("answer " + name + " ", 0) == 0) return true;
            return false;
        });
        return last;
    }
    size_t count(const std::string& entry) const { return std::count(heard.begin(), heard.end(), entry); }

    WebSocketTransport line;
    std::string token;
    std::vector<std::string> heard;
    std::vector<nlohmann::json> bodies;
    Reply last;
};

// A backend server on loopback that the test can take away and bring back on the same port.
class GameLineTest : public BackendFixture {
  protected:
    GameLineTest() : gate_(*service_, "key") { serve(0); }

    void serve(uint16_t port) {
        ServerSettings settings;
        settings.port = port;
        server_ = std::make_unique<Server>(gate_, settings);
        server_->start();
        endpoint_ = {"127.0.0.1", server_->port()};
    }
    void sign_up(Game& game, const std::string& nickname) {
        const Reply up = game.call("custom_sign_up", {{"id", "guest-" + nickname}, {"password", "secret"}});
        ASSERT_TRUE(up.is_success()) << up.message;
        game.token = up.body["token"].get<std::string>();
        ASSERT_TRUE(game.call("create_nickname", {{"nickname", nickname}}).is_success());
    }

    ServerGate gate_;
    std::unique_ptr<Server> server_;
    Endpoint endpoint_;
};

TEST_F(GameLineTest, PushedEventsComeInOrderAndACallsOwnEventBeforeItsAnswer) {
    Game a(endpoint_), b(endpoint_);
    sign_up(a, "Bori");
    sign_up(b, "Nabi");
    a.heard.clear();
    a.call("join_match_making_server");
    EXPECT_EQ(a.heard, (std::vector<std::string>{"match match_making_server_joined",
                                                 "answer join_match_making_server 204"}));

    b.call("join_match_making_server");
    for (Game* game : {&a, &b}) {
        game->call("create_match_room");
        game->call("request_match_making", {{"type", "random"}, {"mode", "one_on_one"}, {"card", "dog"}});
    }
    for (Game* game : {&a, &b}) {
        ASSERT_TRUE(game->until([&] { return game->count("match match_making_response") == 1; }));
        std::string room;
        for (const auto& body : game->bodies)
            if (body["type"] == "match_making_response") room = body["room"]["token"];
        game->call("join_in_game_server",
                   {{"address", MatchServer::server_address}, {"port", MatchServer::server_port}});
        game->call("join_game_room", {{"token", room}});
    }
    ASSERT_TRUE(a.until([&] { return a.count("match in_game_start") == 1; }));

    // Sent without waiting for their answers, as a race sends its moves: they arrive in their order.
    b.bodies.clear();
    for (uint8_t move = 0; move < 50; ++move)
        a.submit("send_to_game_room", {{"bytes", nlohmann::json::binary({move})}});
    ASSERT_TRUE(b.until([&] { return b.count("relay relay") == 50; }));
    for (uint8_t move = 0; move < 50; ++move)
        EXPECT_EQ(b.bodies[move]["bytes"], nlohmann::json::binary({move}));
}

TEST_F(GameLineTest, AServerThatGoesIsOneLossAndOneReturnAndCallsMeanwhileGoUnansweredAtOnce) {
    Game game(endpoint_);
    ASSERT_TRUE(game.call("get_server_status").is_success());
    const uint16_t port = endpoint_.port;
    server_.reset();
    ASSERT_TRUE(game.until([&] { return game.count("line lost") == 1; }, milliseconds(2000)));

    for (int tries = 0; tries < 5; ++tries) {
        const auto asked = Clock::now();
        EXPECT_FALSE(game.call("get_server_status").answered);
        EXPECT_LT(Clock::now() - asked, milliseconds(500));
        std::this_thread::sleep_for(milliseconds(200));
    }
    serve(port);
    ASSERT_TRUE(game.until([&] { return game.count("line back") == 1; }, milliseconds(4000)));
    EXPECT_TRUE(game.call("get_server_status").is_success());
    EXPECT_EQ(game.count("line lost"), 1u);
    EXPECT_EQ(game.count("line back"), 1u);
}

// A game given two servers of one group is on the first; when that one goes, its line comes back on the
// other, told as one outage, and a first address where nothing listens only costs a try.
TEST_F(GameLineTest, GivenSeveralServersTheLineGoesOnWithTheNextWhenItsServerGoes) {
    ServerGate other_gate(*service_, "key");
    ServerSettings settings;
    settings.port = 0;
    Server other(other_gate, settings);
    other.start();
    Endpoint both = endpoint_;
    both.others.push_back({"127.0.0.1", other.port()});
    ASSERT_EQ(parse_endpoint(both.text())->text(), both.text());
    Game game(both);
    ASSERT_TRUE(game.call("get_server_status").is_success());
    server_.reset();
    ASSERT_TRUE(game.until([&] { return game.count("line back") == 1; }, milliseconds(4000)));
    EXPECT_TRUE(game.call("get_server_status").is_success());
    EXPECT_EQ(game.count("line lost"), 1u);

    // Port 1 on loopback: nothing listens there.
    Game late(*parse_endpoint("127.0.0.1:1,127.0.0.1:" + std::to_string(other.port())));
    EXPECT_TRUE(late.until([&] { return late.count("line back") == 1; }, milliseconds(4000)));
    EXPECT_TRUE(late.call("get_server_status").is_success());
}

// Through a slow network a call's answer takes its round trip, and the game's thread still never waits.
TEST_F(GameLineTest, ThroughASlowNetworkAnAnswerTakesItsRoundTripAndTheGameNeverWaits) {
    const milliseconds each_way{50};
    rig::LatencyProxy slow(endpoint_, each_way);
    Game game(slow.endpoint());
    ASSERT_TRUE(game.call("get_server_status").is_success());
    const auto asked = Clock::now();
    game.submit("get_server_status");
    game.line.drain();
    EXPECT_LT(Clock::now() - asked, milliseconds(5));
    ASSERT_TRUE(game.until([&] { return game.count("answer get_server_status 200") == 2; }));
    EXPECT_GE(Clock::now() - asked, 2 * each_way);
    EXPECT_LT(Clock::now() - asked, 4 * each_way);
}

// Each step a game's frame takes with the line stays far below a frame's time, whatever the server does.
TEST(GameLine, ASilentServerNeverHoldsTheGameAndItsCallsGoUnansweredInBoundedTime) {
    // Each step counts its own time, not the time a busy machine kept the thread from a processor.
    rig::SilentServer silent;
    const OwnTime made;
    auto game = std::make_unique<Game>(silent.endpoint());
    EXPECT_LT(made.elapsed(), milliseconds(20));

    const OwnTime asked;
    game->submit("get_server_status");
    game->line.drain();
    EXPECT_LT(asked.elapsed(), milliseconds(20));
    // A drain that waited for the server would wait for its seconds-long timeouts, or a little at every
    // drain: the typical drain is a fraction of a millisecond, and none, however busy the machine (whose
    // host may take a processor away from under a running thread), holds a frame.
    std::vector<std::chrono::nanoseconds> drains;
    ASSERT_TRUE(game->until(
        [&] {
            const OwnTime drain;
            game->line.drain();
            drains.push_back(drain.elapsed());
            return game->count("answer get_server_status none") == 1;
        },
        WebSocketTransport::open_timeout + milliseconds(1000)));
    std::sort(drains.begin(), drains.end());
    EXPECT_LT(drains[drains.size() / 2], milliseconds(1));
    EXPECT_LT(drains.back(), milliseconds(20));
    EXPECT_EQ(game->count("line lost"), 1u);

    const auto closing = Clock::now();
    game.reset();
    EXPECT_LT(Clock::now() - closing, WebSocketTransport::farewell + milliseconds(200));
}

}  // namespace
}  // namespace backend::testing
