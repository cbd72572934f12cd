// What a server sends is untrusted: answers and pushed events whose members have the wrong types, or
// numbers far out of range, read as their fallbacks; the client neither throws nor converts a float out
// of an integer's range.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "platform/backend/Client.h"
#include "platform/backend/CredentialStore.h"
#include "tests/support/Answered.h"

namespace backend {
namespace {

// A line whose every answer carries one body, and that pushes what the test hands it at the next drain.
class ScriptedLine : public Transport {
  public:
    explicit ScriptedLine(nlohmann::json body) : body_(std::move(body)) {}
    void submit(Request, std::function<void(Reply)> done) override { answers_.push_back(std::move(done)); }
    void drain() override {
        auto events = std::move(events_);
        for (const Pushed& event : events)
            if (pushed_) pushed_(event);
        auto answers = std::move(answers_);
        for (auto& done : answers) done(Reply{true, "200", "", body_});
    }
    void on_pushed(std::function<void(const Pushed&)> handler) override { pushed_ = std::move(handler); }
    std::deque<Pushed> events_;

  private:
    nlohmann::json body_;
    std::deque<std::function<void(Reply)>> answers_;
    std::function<void(const Pushed&)> pushed_;
};

TEST(UntrustedAnswers, MembersOfTheWrongTypeReadAsTheirFallbacks) {
    MemoryCredentialStore device;
    auto owned = std::make_unique<ScriptedLine>(
        nlohmann::json{{"token", "t"}, {"user", {{"uid", 7}, {"inDate", {"x"}}, {"nickname", 3}}}});
    ScriptedLine& line = *owned;
    Client client(std::move(owned), device);
    EXPECT_TRUE(settled(client, client.custom_login("id", "pw")).is_success());
    EXPECT_TRUE(client.is_signed_in());
    EXPECT_EQ(client.uid(), "");
    EXPECT_EQ(client.account_in_date(), "");
    EXPECT_FALSE(client.server_nickname().has_value());

    std::vector<int> joined;
    std::vector<RoomInfo> rooms;
    std::vector<Notice> notices;
    client.match().events().in_game_server_joined += [&](int code) { joined.push_back(code); };
    client.match().events().match_making_response +=
        [&](int, const RoomInfo& room) { rooms.push_back(room); };
    client.notifications().message_received += [&](const Notice& notice) { notices.push_back(notice); };
    const struct {
        const char* kind;
        nlohmann::json body;
    } events[] = {
        {"match", {{"type", "in_game_server_joined"}, {"code", 1e300}, {"session_id", "x"}}},
        {"match", {{"type", "in_game_server_joined"}, {"code", -1e300}}},
        {"match", {{"type", "match_making_response"}, {"code", 0}, {"room", {1, 2}}}},
        {"match", {{"type", 5}}},
        {"notification", {{"type", "message_received"}, {"from", 5}, {"nickname", nullptr}}},
        {"line", {{"state", 1}}},
        {"relay", nlohmann::json::array()},
    };
    for (const auto& event : events) line.events_.push_back({event.kind, event.body});
    EXPECT_NO_THROW(client.drain());
    EXPECT_EQ(joined, (std::vector<int>{0, 0}));  // neither code reads as a number: the fallback
    EXPECT_EQ(client.match().own_session_id(), 0) << "a session id that is no number is none";
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].port, 0);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].from_in_date, "");
}

}  // namespace
}  // namespace backend
