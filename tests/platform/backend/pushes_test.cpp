// What the service sends a connection unasked: match-making and in-game events, relay messages and
// friends' notices reach the connection's push sink as they happen, in order, and no longer wait for its
// polls; a connection without a sink polls as before.
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "BackendFixture.h"

namespace backend::testing {
namespace {

// One game's connection to the service, written out call by call. `heard` lists what reached its sink
// ("KIND TYPE") and, after each call, "answer CALL", so the order of the two shows.
struct Line {
    Line(Service& service, const std::string& nickname, bool with_sink)
        : service(service), connection(service.connect()) {
        if (with_sink)
            service.set_push_sink(connection, [this](const Pushed& pushed) {
                std::lock_guard held(mutex);
                heard.push_back(pushed.kind + " " + pushed.body.value("type", ""));
                bodies.push_back(pushed.body);
            });
        const Reply up = call("custom_sign_up", {{"id", "guest-" + nickname}, {"password", "secret"}});
        token = up.body["token"].get<std::string>();
        account = up.body["user"]["inDate"].get<std::string>();
        call("create_nickname", {{"nickname", nickname}});
        forget();
    }

    Reply call(const std::string& name, nlohmann::json args = nlohmann::json::object()) {
        Reply reply = service.handle(connection, Request{name, std::move(args), token});
        std::lock_guard held(mutex);
        heard.push_back("answer " + name);
        return reply;
    }
    nlohmann::json polled(const char* poll) { return call(poll).body["events"]; }
    std::vector<std::string> forget() {
        std::lock_guard held(mutex);
        bodies.clear();
        return std::exchange(heard, {});
    }

    Service& service;
    ConnectionId connection;
    std::string token, account;
    int64_t session = 0;
    std::mutex mutex;
    std::vector<std::string> heard;
    std::vector<nlohmann::json> bodies;
};

class PushesTest : public BackendFixture {
  protected:
    // Both lines matched into one room and in it; what that pushed is forgotten.
    void meet(Line& a, Line& b) {
        for (Line* line : {&a, &b}) {
            line->call("join_match_making_server");
            line->call("create_match_room");
            line->call("request_match_making", {{"type", "random"}, {"mode", "one_on_one"}, {"card", "dog"}});
        }
        for (Line* line : {&a, &b}) {
            std::string room;
            for (const auto& body : line->bodies)
                if (body["type"] == "match_making_response") room = body["room"]["token"];
            line->call("join_in_game_server",
                       {{"address", MatchServer::server_address}, {"port", MatchServer::server_port}});
            line->call("join_game_room", {{"token", room}});
            for (const auto& body : line->bodies)
                if (body["type"] == "in_game_server_joined") line->session = body["session_id"];
        }
        a.forget();
        b.forget();
    }
};

TEST_F(PushesTest, MatchEventsAndRelayMessagesArriveInOrderAndACallsOwnEventsBeforeItsAnswer) {
    Line a(*service_, "Bori", true), b(*service_, "Nabi", true);
    a.call("join_match_making_server");
    a.call("create_match_room");
    EXPECT_EQ(a.forget(),
              (std::vector<std::string>{"match match_making_server_joined", "answer join_match_making_server",
                                        "match match_room_created", "answer create_match_room"}));
    a.call("leave_match_making_server");
    a.forget();

    meet(a, b);
    for (const char* text : {"one", "two", "three"})
        a.call("send_to_game_room",
               {{"bytes", nlohmann::json::binary(std::vector<uint8_t>(text, text + std::strlen(text)))}});
    EXPECT_EQ(b.forget(), (std::vector<std::string>(3, "relay relay")));
    // The sink had them all: a poll finds nothing left.
    EXPECT_TRUE(b.polled("poll_match_events").empty());
    b.forget();

    a.call("send_to_game_room", {{"bytes", nlohmann::json::binary({'g', 'o'})}});
    ASSERT_EQ(b.bodies.size(), 1u);
    EXPECT_NE(a.session, 0);
    EXPECT_EQ(b.bodies[0]["sender"], a.session);
    EXPECT_EQ(b.bodies[0]["bytes"], nlohmann::json::binary({'g', 'o'}));

    // A connection that goes hears nothing more; the one left hears that it went, and won the race it
    // left unfinished.
    a.forget();
    b.forget();
    service_->disconnect(a.connection);
    EXPECT_EQ(b.forget(), (std::vector<std::string>{"match player_offline", "match match_result"}));
    b.call("leave_in_game_server");
    EXPECT_TRUE(a.forget().empty());
}

TEST_F(PushesTest, AFriendsNoticeReachesEveryConnectedLineOfTheAccountByItsSinkOrItsPoll) {
    Line asker(*service_, "Bori", true), pushed(*service_, "Nabi", true);
    // The same player's other device polls, as a game without pushes does.
    Line polling(*service_, "Nabi-2", false);
    polling.token = pushed.token;
    polling.account = pushed.account;
    for (Line* line : {&pushed, &polling}) line->call("connect_notifications");
    pushed.forget();

    asker.call("send_friend_request", {{"inDate", pushed.account}});
    EXPECT_EQ(pushed.forget(), std::vector<std::string>{"notification friend_request_received"});
    EXPECT_TRUE(pushed.polled("poll_notifications").empty());
    const nlohmann::json waiting = polling.polled("poll_notifications");
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0]["type"], "friend_request_received");
    EXPECT_EQ(waiting[0]["from"], asker.account);
    EXPECT_EQ(waiting[0]["nickname"], "Bori");

    // Without its sink the line polls again.
    service_->set_push_sink(pushed.connection, {});
    pushed.forget();
    pushed.call("accept_friend_request", {{"inDate", asker.account}});
    asker.call("send_message", {{"inDate", pushed.account}, {"content", "hello"}});
    EXPECT_EQ(pushed.polled("poll_notifications").size(), 1u);
    EXPECT_EQ(pushed.forget(),
              (std::vector<std::string>{"answer accept_friend_request", "answer poll_notifications"}));
}

}  // namespace
}  // namespace backend::testing
