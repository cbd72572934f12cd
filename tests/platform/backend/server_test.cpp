// The backend served by the operator tool on a free loopback port, with games on it over the network.
#include "platform/backend/net/Server.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <mutex>
#include <set>
#include <thread>

#include "BackendFixture.h"
#include "Bystander.h"
#include "RawLine.h"
#include "platform/backend/Client.h"
#include "platform/backend/ScriptedOpponent.h"
#include "platform/backend/net/ServerGate.h"
#include "platform/backend/net/WebSocketTransport.h"
#include "tests/support/Answered.h"
#include "tests/support/Sanitized.h"
#include "tests/support/ServedBackend.h"
#include "tests/support/TempFolder.h"

namespace backend::testing {
namespace {

TEST(ServerLine, AGameWithoutItsServerGetsNoAnswer) {
    MemoryCredentialStore store;
    // Port 1 on loopback: nothing listens there.
    Client client(std::make_unique<WebSocketTransport>(Endpoint{"127.0.0.1", 1}), store);
    EXPECT_EQ(settled(client, client.get_server_status()).status_code, "408");
    EXPECT_EQ(settled(client, client.custom_login("guest", "secret")).status_code, "408");
}

TEST(ServerLine, GamesPastTheConnectionBoundAreTurnedAwayUntilALineCloses) {
    TempFolder folder;
    ManualClock clock(start_time);
    Service service(folder.path(), clock);
    ServerGate gate(service, "key");
    ServerSettings settings;
    settings.port = 0;
    settings.max_connections = 1;
    Server server(gate, settings);
    server.start();
    const Endpoint at{"127.0.0.1", server.port()};
    auto first = std::make_unique<WebSocketTransport>(at);
    EXPECT_EQ(answered(*first, Request{"get_server_status"}).status_code, "200");
    // The turned-away line opens again by itself once there is room.
    WebSocketTransport second(at);
    EXPECT_FALSE(answered(second, Request{"get_server_status"}).answered);
    first.reset();
    EXPECT_TRUE(
        eventually([] {}, [&] { return answered(second, Request{"get_server_status"}).is_success(); }));
}

#ifdef FENLOWE_BACKEND_TOOL

class ServerTest : public ::testing::Test {
  protected:
    explicit ServerTest(Serving serving = {})
        : served_(FENLOWE_BACKEND_TOOL, store_.tool_options(), std::move(serving)) {}
    void SetUp() override {
        if (store_.skipped()) GTEST_SKIP() << *store_.skipped();
        ASSERT_NE(served_.endpoint.port, 0) << "the server did not start";
    }

    Client& new_client() {
        stores_.push_back(std::make_unique<MemoryCredentialStore>());
        clients_.push_back(std::make_unique<Client>(std::make_unique<WebSocketTransport>(served_.endpoint),
                                                    *stores_.back()));
        return *clients_.back();
    }
    Client& player(const std::string& nickname) { return signed_up(new_client(), nickname); }
    // The server still answers a game that connects now.
    bool still_serving() {
        return served_.running() &&
               settled_on(new_client(), [&](Client& c) { return c.get_server_status(); }).is_success();
    }

    TestStore store_;
    ServedBackend served_;
    std::vector<std::unique_ptr<MemoryCredentialStore>> stores_;
    std::vector<std::unique_ptr<Client>> clients_;
};

// The two games' own tests, in the clear and over TLS.
class ServedGamesTest : public ServerTest, public ::testing::WithParamInterface<bool> {
  protected:
    ServedGamesTest() : ServerTest(Serving{GetParam()}) {}
};

INSTANTIATE_TEST_SUITE_P(Line, ServedGamesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& line) {
                             return line.param ? "tls" : "plain";
                         });

TEST_P(ServedGamesTest, TwoGamesBefriendEachOtherAndVisitTheirRooms) {
    Client& bori = player("Bori");
    Client& nabi = player("Nabi");
    ASSERT_TRUE(settled(nabi, nabi.notifications().connect()).is_success());
    std::vector<std::string> asked;
    nabi.notifications().friend_request_received +=
        [&](const Notice& notice) { asked.push_back(notice.nickname); };

    const std::string nabi_key =
        settled(bori, bori.get_user_by_nickname("Nabi")).json["row"]["inDate"].get<std::string>();
    ASSERT_TRUE(settled(bori, bori.send_friend_request(nabi_key)).is_success());
    ASSERT_TRUE(eventually([&] { nabi.drain(); }, [&] { return !asked.empty(); }));
    EXPECT_EQ(asked, std::vector<std::string>{"Bori"});
    ASSERT_TRUE(settled(nabi, nabi.accept_friend_request(bori.account_in_date())).is_success());
    ASSERT_EQ(settled(bori, bori.get_friend_list()).rows().size(), 1u);

    // Each room is the owner's public snapshot; the other reads it by its owner.
    ASSERT_TRUE(settled(nabi, nabi.insert_row("rank_Info", {{"deco", 120}, {"dog", "Coco"}})).is_success());
    ASSERT_TRUE(
        settled(bori, bori.insert_row("rank_Info", {{"deco", 40}, {"dog", "Bori's dog"}})).is_success());
    Result visit = settled(bori, bori.get_rows("rank_Info", {{"owner_inDate", nabi.account_in_date()}}, 1));
    ASSERT_EQ(visit.rows().size(), 1u);
    EXPECT_EQ(visit.rows()[0]["dog"]["S"], "Coco");
    Result return_visit =
        settled(nabi, nabi.get_rows("rank_Info", {{"owner_inDate", bori.account_in_date()}}, 1));
    ASSERT_EQ(return_visit.rows().size(), 1u);
    EXPECT_EQ(return_visit.rows()[0]["deco"]["N"], "40");
}

TEST_P(ServedGamesTest, TwoProcessesArePairedAndRelayToEachOther) {
    Client& dog = player("Dog owner");
    const pid_t rival = fork();
    if (rival == 0) {
        // The other side, a process of its own with its own line to the server.
        MemoryCredentialStore store;
        Client client(std::make_unique<WebSocketTransport>(served_.endpoint), store);
        if (!settled(client, client.custom_sign_up("guest-rival", client.install_secret())).is_success())
            _exit(2);
        settled(client, client.create_nickname("Rival"));
        ScriptedOpponent opponent(client, "dog_card");
        opponent.on_heard = [&](const std::string& text) {
            if (text == "nickname&Dog owner") opponent.say("nickname&Rival");
        };
        opponent.start();
        const bool ended =
            eventually([&] { opponent.step(); }, [&] { return opponent.result().has_value(); });
        _exit(ended ? 0 : 3);
    }
    std::vector<std::string> heard;
    std::string room;
    bool started = false;
    auto& match = dog.match();
    auto& events = match.events();
    events.match_making_server_joined += [&](int) { match.create_match_room(); };
    events.match_room_created +=
        [&](int) { match.request_match_making(MatchType::random, MatchMode::one_on_one, "dog_card"); };
    events.match_making_response += [&](int code, const RoomInfo& info) {
        if (code != 0) return;
        room = info.token;
        match.join_in_game_server(info.address, info.port, false);
    };
    events.in_game_server_joined += [&](int code) {
        if (code == 0) match.join_game_room(room);
    };
    events.in_game_start += [&] { started = true; };
    int64_t rival_session = 0;
    events.player_access += [&](const SessionInfo& other) {
        if (other.session_id != match.own_session_id()) rival_session = other.session_id;
    };
    events.session_list += [&](int, const std::vector<SessionInfo>& list) {
        for (const auto& other : list)
            if (other.session_id != match.own_session_id()) rival_session = other.session_id;
    };
    events.relay_message += [&](int64_t sender, const std::vector<uint8_t>& bytes) {
        if (sender != match.own_session_id()) heard.emplace_back(bytes.begin(), bytes.end());
    };
    match.join_match_making_server();
    ASSERT_TRUE(eventually([&] { dog.drain(); }, [&] { return started; }));
    ASSERT_TRUE(settled(dog, match.send_to_game_room({'n', 'i', 'c', 'k', 'n', 'a', 'm', 'e', '&', 'D', 'o',
                                                      'g', ' ', 'o', 'w', 'n', 'e', 'r'}))
                    .is_success());
    ASSERT_TRUE(eventually([&] { dog.drain(); }, [&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<std::string>{"nickname&Rival"});
    // Conceding ends the room at once (a claimed win would wait for the rival's word).
    ASSERT_TRUE(
        settled(dog, match.report_match_end(MatchResult{{rival_session}, {match.own_session_id()}, {}}))
            .is_success());
    int status = -1;
    waitpid(rival, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the rival's process ended with " << status;
}

wire::Bytes cbor(const nlohmann::json& frame) { return nlohmann::json::to_cbor(frame); }

TEST_F(ServerTest, RefusesBadFramesWithTheirCodesAndKeepsServing) {
    wire::Bytes too_deep(100, 0x81);  // a list in a list in ..., one hundred deep
    too_deep.push_back(0x01);
    const struct {
        const char* what;
        wire::Bytes frame;
        const char* status;
    } cases[] = {
        {"bytes that are not CBOR", {0xff, 0x00, 0x13}, "400"},
        {"a frame that is not a map", cbor({1, 2, 3}), "400"},
        {"a frame nested too deeply", too_deep, "400"},
        {"another protocol version", cbor({{"v", 7}, {"kind", "call"}, {"id", 1}}), "505"},
        {"an unknown kind", cbor({{"v", 1}, {"kind", "shout"}, {"id", 1}}), "400"},
        {"a call without its arguments",
         cbor({{"v", 1}, {"kind", "call"}, {"id", 1}, {"call", "get_server_time"}}), "400"},
        {"an operator command without the key",
         cbor({{"v", 1}, {"kind", "operator"}, {"id", 1}, {"key", "guess"}, {"args", {"players"}}}), "401"},
    };
    WebSocketTransport line(served_.endpoint);
    for (const auto& bad : cases) {
        const auto answer = line.exchange_raw(bad.frame);
        ASSERT_TRUE(answer.has_value()) << bad.what;
        EXPECT_EQ(answer->value("kind", ""), "refused") << bad.what;
        EXPECT_EQ(answer->value("status", ""), bad.status) << bad.what;
    }
    // The same line still carries calls.
    EXPECT_EQ(answered(line, Request{"get_server_status"}).status_code, "200");

    // A frame over the bound is never read: the line is closed as too big.
    EXPECT_FALSE(line.exchange_raw(wire::Bytes(wire::max_frame_bytes + 1, 0x00)).has_value());
    EXPECT_EQ(line.close_code(), 1009);
    EXPECT_TRUE(still_serving());
}

TEST_F(ServerTest, RefusesOtherPlayersRowsSessionsAndTablesOutsideTheList) {
    Client& owner = player("Owner");
    Client& other = player("Other");
    const std::string room = settled(owner, owner.insert_row("rank_Info", {{"deco", 10}})).row_in_date();
    const std::string save =
        settled(owner, owner.insert_row("save_data", {{"save_data_1", "1&2&"}})).row_in_date();
    ASSERT_FALSE(room.empty());
    ASSERT_FALSE(save.empty());
    const struct {
        const char* what;
        std::function<Result()> call;
        const char* status;
    } cases[] = {
        {"writing another player's row",
         [&] {
             return settled(other,
                            other.update_row("rank_Info", room, owner.account_in_date(), {{"deco", 999}}));
         },
         "403"},
        {"writing it under one's own key",
         [&] {
             return settled(other,
                            other.update_row("rank_Info", room, other.account_in_date(), {{"deco", 999}}));
         },
         "403"},
        {"reading another player's row as one's own",
         [&] { return settled(other, other.get_my_row("save_data", save)); }, "404"},
        {"reading another player's private table",
         [&] {
             return settled(other,
                            other.get_rows("save_data", {{"owner_inDate", owner.account_in_date()}}, 1));
         },
         "403"},
        {"writing a table outside the list",
         [&] {
             return settled(other, other.insert_row("secrets", {{"x", 1}}));
         },
         "403"},
        {"reading a table outside the list", [&] { return settled(other, other.get_my_rows("accounts", 1)); },
         "403"},
        {"using another connection's session",
         [&] { return settled(other, other.withdraw_account(owner.session_token())); }, "403"},
    };
    for (const auto& refused : cases) EXPECT_EQ(refused.call().status_code, refused.status) << refused.what;
    EXPECT_EQ(settled(owner, owner.get_my_row("rank_Info", room)).json["row"]["deco"]["N"], "10");
    EXPECT_TRUE(settled(owner, owner.get_user_info()).is_success());
    EXPECT_TRUE(still_serving());
}

TEST_F(ServerTest, TheOperatorToolRunsItsCommandsOnTheRunningServer) {
    Client& sol = player("Sol");
    std::string printed;
    ASSERT_EQ(served_.tool("post admin Sol Gift skin 2", printed), 0) << printed;
    EXPECT_EQ(settled(sol, sol.get_post_list(PostKind::admin, 5)).json["postList"].size(), 1u);
    printed.clear();
    ASSERT_EQ(served_.tool("players", printed), 0) << printed;
    EXPECT_NE(printed.find("Sol"), std::string::npos) << printed;
    printed.clear();
    EXPECT_EQ(served_.tool("post admin Nobody Gift skin 2", printed), 2) << printed;
    EXPECT_TRUE(still_serving());
}

// A second server on a data folder in use is turned away at once with the reason, and the folder is free
// again as soon as its server is gone, even one killed outright.
TEST_F(ServerTest, ASecondServerOnTheSameDataFolderIsRefused) {
    std::string command = "timeout 20 " + std::string(FENLOWE_BACKEND_TOOL) + " --data '" +
                          (served_.folder / "server").string() + "'";
    for (const auto& option : store_.tool_options()) command += " '" + option + "'";
    command += " serve --port 0 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string printed;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) printed += buffer;
    const int status = pclose(pipe);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << printed;
    EXPECT_NE(printed.find("another server is serving"), std::string::npos) << printed;
    EXPECT_NE(
        printed.find(store_.is_postgres() ? "a data folder of its own" : "a SQLite store has one server"),
        std::string::npos)
        << printed;
    EXPECT_TRUE(still_serving());
    served_.kill_hard();
    EXPECT_TRUE(served_.restart());
    EXPECT_TRUE(still_serving());
}

TEST_F(ServerTest, APlayerWhoLogsInAgainAndAgainKeepsPlayingOnItsLine) {
    Client& bori = player("Bori");
    for (size_t login = 0; login < 2 * ServerGate::max_tokens; ++login)
        ASSERT_TRUE(settled(bori, bori.login_with_token()).is_success()) << "login " << login;
    EXPECT_TRUE(settled(bori, bori.get_user_info()).is_success());
    EXPECT_TRUE(settled(bori, bori.insert_row("rank_Info", {{"deco", 3}})).is_success());
}

TEST_F(ServerTest, EachAttackIsRefusedWithItsCodeWhileAPlayerBesideItPlaysOn) {
    std::string printed;
    ASSERT_EQ(served_.tool("board deco_board Ranking deco --most 1000", printed), 0) << printed;
    Client& bystander = player("Bystander");
    Client& owner = player("Owner");
    Client& cheat = player("Cheat");
    const std::string ranked = settled(cheat, cheat.insert_row("Ranking", {{"deco", 1}})).row_in_date();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        std::function<std::set<std::string>()> attack;
        std::set<std::string> answers;
    } attacks[] = {
        {"eight lines guessing one id's password",
         [&] {
             std::set<std::string> codes;
             std::mutex lock;
             std::vector<std::thread> lines;
             for (int line = 0; line < 8; ++line)
                 lines.emplace_back([&] {
                     MemoryCredentialStore device;
                     Client guesser(std::make_unique<WebSocketTransport>(served_.endpoint), device);
                     // Until the server makes it wait: a handful of hashes, a few seconds at most.
                     for (int guess = 0; guess < 1000; ++guess) {
                         const std::string code =
                             settled(guesser, guesser.custom_login("guest-Owner", "guess")).status_code;
                         {
                             std::lock_guard held(lock);
                             codes.insert(code);
                         }
                         if (code == "429") break;
                         if (code == "503") std::this_thread::sleep_for(std::chrono::milliseconds(5));
                     }
                 });
             for (auto& line : lines) line.join();
             codes.erase("503");  // the hashing is busy with the other lines' guesses
             // A guess its line stopped waiting for (a machine busy with other work can hold a hash
             // past the line's six seconds) is the guesser's own "408", never the server's answer.
             codes.erase("408");
             return codes;
         },
         {"401", "429"}},
        {"one account writing big rows as fast as it can",
         [&] {
             std::set<std::string> codes;
             const std::string row = settled(cheat, cheat.insert_row("save_data", {{"n", 0}})).row_in_date();
             const std::string part(50 * 1024, 'x');
             const nlohmann::json big{{"a", part}, {"b", part}, {"c", part}, {"d", part}};
             for (int write = 0; write < 40; ++write)
                 codes.insert(settled(cheat, cheat.update_row("save_data", row, cheat.account_in_date(), big))
                                  .status_code);
             return codes;
         },
         {"204", "429"}},
        {"scores the game cannot reach",
         [&] {
             std::set<std::string> codes;
             for (double score : {9007199254740992.0, -5.0, 1e308, infinity, std::nan(""), 1001.0})
                 codes.insert(settled(cheat, cheat.update_my_leaderboard_score("deco_board", "Ranking",
                                                                               ranked, {{"deco", score}}))
                                  .status_code);
             return codes;
         },
         {"400"}},
        {"a staff nickname",
         [&] { return std::set<std::string>{settled(cheat, cheat.update_nickname("GM퀙손")).status_code}; },
         {"400"}},
        {"the owner's fresh token presented first on another line",
         [&] {
             EXPECT_TRUE(settled(owner, owner.refresh_token()).is_success());
             WebSocketTransport thief(served_.endpoint);
             return std::set<std::string>{
                 answered(thief, Request{"get_user_info", nlohmann::json::object(), owner.session_token()})
                     .status_code};
         },
         {"403"}},
    };
    for (const auto& attack : attacks) {
        std::set<std::string> answered;
        const double p99 = reads_p99_beside(bystander, [&] { answered = attack.attack(); });
        EXPECT_EQ(answered, attack.answers) << attack.what;
        EXPECT_LT(p99, 100.0) << attack.what;
    }
    EXPECT_TRUE(settled(owner, owner.get_user_info()).is_success())
        << "the owner's session is still the owner's";
    EXPECT_EQ(settled(cheat, cheat.get_my_leaderboard_rank("deco_board")).status_code, "404");
    EXPECT_TRUE(still_serving());
}

// A public room of 240 KiB, near a row's bound, in four columns of 60 KiB.
nlohmann::json big_room(int number) {
    const std::string art(60 * 1024, 'x');
    return {{"deco", number}, {"a", art}, {"b", art}, {"c", art}, {"d", art}};
}

// A server whose operator lets one address hold every line and lifts the quotas, in a process that may
// take 2 GiB of address space. A sanitizer's shadow memory alone is larger than that, so a sanitized
// server could not even start under the limit.
class CrowdedServerTest : public ServerTest {
  protected:
    CrowdedServerTest()
        : ServerTest(Serving{
              false, {"--per-address", "1000", "--quotas", "0,0,0"}, sanitized_build ? 0 : rlim_t(2) << 30}) {
    }
    void SetUp() override {
        if (sanitized_build)
            GTEST_SKIP() << "a sanitizer's shadow memory does not fit under a 2 GiB address-space limit";
        ServerTest::SetUp();
    }
};

TEST_F(CrowdedServerTest, StaysUpInTwoGigabytesWithAThousandHostileLines) {
    Client& owner = player("Owner");
    for (int room = 0; room < 100; ++room)
        ASSERT_TRUE(settled(owner, owner.insert_row("rank_Info", big_room(room))).is_success());
    Client& bystander = player("Bystander");
    boost::asio::io_context io;
    std::vector<std::unique_ptr<RawLine>> hostile;
    const auto line = [&](int receive_buffer = 0) -> RawLine& {
        hostile.push_back(std::make_unique<RawLine>(io, served_.endpoint.port, receive_buffer));
        return *hostile.back();
    };
    int hoarders_in = 0;
    const double p99 = reads_p99_beside(bystander, [&] {
        // Forty players who sign up, ask for three pages of 24 MiB each and never read them.
        for (int hoarder = 0; hoarder < 40; ++hoarder) {
            RawLine& hoarding = line(4096);
            if (!hoarding.upgrade()) continue;
            std::string token;
            for (int64_t id = 1; token.empty() && id < 200; ++id) {
                const Request sign_up{"custom_sign_up",
                                      {{"id", "hoarder-" + std::to_string(hoarder)}, {"password", "pass"}}};
                hoarding.send_frame(wire::encode(wire::call_frame(id, sign_up)));
                const auto answer = hoarding.next_frame(std::chrono::milliseconds(5000));
                if (!answer) break;
                const auto& body = (*answer)["body"];
                token = body.is_object() ? body.value("token", "") : "";
                if (token.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));  // "503": busy
            }
            hoarders_in += !token.empty();
            const Request page{"get_rows",
                               {{"table", "rank_Info"}, {"limit", 100}, {"where", nlohmann::json::array()}},
                               token};
            for (int64_t id = 1000; id < 1003; ++id)
                hoarding.send_frame(wire::encode(wire::call_frame(id, page)));
        }
        // Frames of nearly the bound that never end, and lines that never begin their handshake.
        const wire::Bytes most_of_a_frame(900 * 1024, 0x00);
        for (int sender = 0; sender < 480; ++sender) {
            RawLine& sending = line();
            if (sending.upgrade()) sending.send_frame(most_of_a_frame, wire::max_frame_bytes - 1);
        }
        for (int silent = 0; silent < 480; ++silent) line();
    });
    EXPECT_EQ(hostile.size(), 1000u);
    EXPECT_EQ(hoarders_in, 40);
    EXPECT_LT(p99, 100.0);
    EXPECT_TRUE(still_serving());
}

#endif

}  // namespace
}  // namespace backend::testing
