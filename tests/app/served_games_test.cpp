// Two game processes on one backend server, each played through the driver by its own script (in
// served_scripts/, each holding its expectations): what one game publishes, the other shows; two games
// race each other and agree on the result, also through a slow network, and leave a race whose server
// was killed; two games become friends and visit each other's room. The same with two servers on one
// PostgreSQL store and a game on each.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "LatencyProxy.h"
#include "tests/platform/backend/TestStore.h"
#include "tests/support/ServedBackend.h"

#ifdef FENLOWE_BACKEND_TOOL
namespace {

// What the driver printed for the game on `data`, for a failure's message.
std::string printed_by(const ServedBackend& served, const std::string& data) {
    std::ifstream file(served.folder / (data + ".out"));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// How a game is told its server: on the command line, or by the player's setting in the environment.
enum class Told { by_option, by_setting };

// Starts a script of served_scripts/ in a game of its own on the server (or on the way to it given);
// the game's process.
pid_t start(const ServedBackend& served, const std::string& script, const std::string& data,
            Told told = Told::by_option, const std::optional<backend::Endpoint>& way = std::nullopt) {
    backend::Endpoint at = way.value_or(served.endpoint);
    at.tls = served.endpoint.tls;
    const std::string server = at.text();
    const std::string trusted = served.endpoint.certificate_authority;
    std::string setting, option;
    if (told == Told::by_setting) {
        setting = "FENLOWE_BACKEND=" + server + " ";
        if (at.tls) setting += "FENLOWE_BACKEND_CA='" + trusted + "' ";
    } else {
        option = " --backend " + server;
        if (at.tls) option += " --backend-ca '" + trusted + "'";
    }
    const std::string command = setting + std::string(FENLOWE_GAME) + " --headless --script '" +
                                FENLOWE_SERVED_SCRIPTS + "/" + script + "' --data-dir '" +
                                (served.folder / data).string() + "' --device-time 2026-03-01-10-00-00" +
                                option + " > '" + (served.folder / (data + ".out")).string() + "' 2>&1";
    const pid_t game = fork();
    if (game == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return game;
}

// The driver's exit code once the game has ended.
int finish(pid_t game) {
    int status = 0;
    if (game <= 0 || waitpid(game, &status, 0) != game) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int play(const ServedBackend& served, const std::string& script, const std::string& data) {
    return finish(start(served, script, data));
}

// Whether the driver has printed `text` for the game on `data` by the time given, looked for as it goes.
bool printed_by_then(const ServedBackend& served, const std::string& data, const std::string& text,
                     std::chrono::steady_clock::time_point by_then) {
    do {
        if (printed_by(served, data).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < by_then);
    return false;
}

// Whether both games are matched and racing within 90 s of real time: their race-start log lines are
// printed once their first steps are taken.
bool both_racing(const ServedBackend& one_on, const std::string& one, const ServedBackend& other_on,
                 const std::string& other) {
    const auto racing_by = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    return printed_by_then(one_on, one, "인게임 서버 접속 성공", racing_by) &&
           printed_by_then(other_on, other, "인게임 서버 접속 성공", racing_by);
}

// One of two games played side by side: its script, the server that keeps its output, and the way to
// the server it is told, where that is not the server itself.
struct Side {
    const ServedBackend& served;
    std::string script;
    std::optional<backend::Endpoint> way = std::nullopt;
};

// Bori's game and Nabi's, started side by side, each told its server on the command line.
class TwoGames {
  public:
    TwoGames(const Side& bori, const Side& nabi)
        : bori_on_(bori.served),
          nabi_on_(nabi.served),
          bori_(start(bori.served, bori.script, "bori", Told::by_option, bori.way)),
          nabi_(start(nabi.served, nabi.script, "nabi", Told::by_option, nabi.way)) {}

    // Once both games race, kills `server` outright: the time by which each race must have ended, or
    // nothing where they never raced.
    std::optional<std::chrono::steady_clock::time_point> kill_mid_race(ServedBackend& server) const {
        const bool racing = both_racing(bori_on_, "bori", nabi_on_, "nabi");
        EXPECT_TRUE(racing) << "the two games never raced";
        if (!racing) return std::nullopt;
        server.kill_hard();
        return std::chrono::steady_clock::now() + std::chrono::seconds(15);
    }
    // Both scripts, with the expectations they hold, end in success.
    void expect_both_pass() const {
        EXPECT_EQ(finish(bori_), 0) << printed_by(bori_on_, "bori");
        EXPECT_EQ(finish(nabi_), 0) << printed_by(nabi_on_, "nabi");
    }

  private:
    const ServedBackend& bori_on_;
    const ServedBackend& nabi_on_;
    pid_t bori_, nabi_;
};

// A running server whose clock its operator has set (the server keeps its own), in the clear or over
// TLS with a throwaway certificate the games are told to trust.
class ServedGames : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(served.running());
        ASSERT_EQ(served.tool("server-clock set 2026-03-01-10-00-00", printed), 0) << printed;
    }

    static ServedBackend serve() {
        setenv("FENLOWE_ASSET_DIR", FENLOWE_TEST_ASSET_DIR, 0);
        return ServedBackend(FENLOWE_BACKEND_TOOL, {}, Serving{GetParam()});
    }

    ServedBackend served{serve()};
    std::string printed;
};

INSTANTIATE_TEST_SUITE_P(Line, ServedGames, testing::Bool(), [](const testing::TestParamInfo<bool>& line) {
    return line.param ? "tls" : "plain";
});

TEST_P(ServedGames, OneGamesRoomAndScoreShowInTheOthersRankingWindow) {
    // The server defines the game's boards itself, as the embedded service does.
    EXPECT_EQ(play(served, "decorator.script", "bori"), 0) << printed_by(served, "bori");
    EXPECT_EQ(play(served, "visitor.script", "nabi"), 0) << printed_by(served, "nabi");
    printed.clear();
    ASSERT_EQ(served.tool("players", printed), 0);
    EXPECT_NE(printed.find("\"Bori\""), std::string::npos) << printed;
    EXPECT_NE(printed.find("\"Nabi\""), std::string::npos) << printed;
    EXPECT_TRUE(served.running());
}

// The two games run side by side: each race script waits for the other game, bounded, before it taps.
TEST_P(ServedGames, TwoGamesRaceEachOtherAndAgreeOnTheResult) {
    TwoGames({served, "race_winner.script"}, {served, "race_loser.script"}).expect_both_pass();
    EXPECT_TRUE(served.running());
}

// 50 ms each way on the rig's proxy: a round trip of a tenth of a second on every call and relay message.
TEST_P(ServedGames, TwoGamesRaceEachOtherThroughASlowNetworkAndAgreeOnTheResult) {
    rig::LatencyProxy slow(served.endpoint, std::chrono::milliseconds(50));
    TwoGames({served, "race_winner.script", slow.endpoint()}, {served, "race_loser.script", slow.endpoint()})
        .expect_both_pass();
    EXPECT_TRUE(served.running());
}

// The server is killed outright in the middle of a race between two games and started again: each
// race ends within 15 s of real time with the network message and a loss paid once (the scripts check
// the pay, also once the line is back), and the room Bori's game publishes during the outage reaches the
// server once it is back.
TEST_P(ServedGames, ARaceWhoseServerIsKilledEndsInBothGamesAndTheRoomPublishedMeanwhileArrives) {
    using std::chrono::seconds;
    using std::chrono::steady_clock;
    ASSERT_EQ(served.tool("board deco_score_board Ranking deco", printed), 0) << printed;
    const TwoGames games({served, "race_outage_bori.script"}, {served, "race_outage_nabi.script"});
    if (const auto ended_by = games.kill_mid_race(served)) {
        EXPECT_TRUE(printed_by_then(served, "bori", "message 10", *ended_by)) << printed_by(served, "bori");
        EXPECT_TRUE(printed_by_then(served, "nabi", "message 10", *ended_by)) << printed_by(served, "nabi");
        // Bori's room goes up while the server is down; then the server comes back on its port.
        EXPECT_TRUE(printed_by_then(served, "bori", "deco upload 180", steady_clock::now() + seconds(30)));
        EXPECT_TRUE(served.restart());
    }
    games.expect_both_pass();
    printed.clear();
    ASSERT_EQ(served.tool("rows rank_Info", printed), 0) << printed;
    size_t rooms = 0;
    for (size_t at = printed.find("Choco"); at != std::string::npos; at = printed.find("Choco", at + 1))
        ++rooms;
    EXPECT_EQ(rooms, 1u) << printed;
}

// Whether the server lists a player of `nickname` within `seconds` of real time: a game signs up in its
// own time.
bool signed_up(const ServedBackend& served, const std::string& nickname, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    do {
        std::string players;
        if (served.tool("players", players) == 0 && players.find('"' + nickname + '"') != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

// A request by nickname needs its receiver signed up, so Bori's game starts once Nabi's is; from then
// on each script waits for the other game, bounded, before it goes on. Nabi's game finds the server by
// the player's setting.
TEST_P(ServedGames, TwoGamesBefriendEachOtherAndVisitEachOthersRoom) {
    const pid_t accepter = start(served, "friend_accepter.script", "nabi", Told::by_setting);
    const bool nabi_signed_up = signed_up(served, "Nabi", 60);
    const pid_t asker = nabi_signed_up ? start(served, "friend_asker.script", "bori") : -1;
    EXPECT_TRUE(nabi_signed_up);
    EXPECT_EQ(finish(asker), 0) << printed_by(served, "bori");
    EXPECT_EQ(finish(accepter), 0) << printed_by(served, "nabi");
    EXPECT_TRUE(served.running());
}

// Two servers on one throwaway PostgreSQL store, each with a data folder of its own, and a game on each,
// given its own server first and the other after it. The operator sets the clock on one: the other
// reads the same time.
class GroupGames : public testing::Test {
  protected:
    void SetUp() override {
        if (store.skipped()) GTEST_SKIP() << *store.skipped();
        ASSERT_TRUE(first.running() && second.running());
        ASSERT_EQ(first.tool("server-clock set 2026-03-01-10-00-00", printed), 0) << printed;
        printed.clear();
        ASSERT_EQ(second.tool("server-clock", printed), 0) << printed;
        EXPECT_EQ(printed.rfind("2026-03-01T10:0", 0), 0u) << printed;
    }

    static ServedBackend serve(const backend::testing::TestStore& on) {
        setenv("FENLOWE_ASSET_DIR", FENLOWE_TEST_ASSET_DIR, 0);
        return ServedBackend(FENLOWE_BACKEND_TOOL, on.tool_options());
    }
    // What a game on `home` is given: `home` (or the way to it), then the other server.
    static backend::Endpoint servers(const backend::Endpoint& home, const ServedBackend& other) {
        backend::Endpoint given = home;
        given.others.push_back({other.endpoint.host, other.endpoint.port});
        return given;
    }

    backend::testing::TestStore store{backend::testing::TestStore::Engine::postgres};
    ServedBackend first{serve(store)}, second{serve(store)};
    std::string printed;
};

TEST_F(GroupGames, TwoGamesOnTwoServersBefriendEachOtherAndVisitEachOthersRoom) {
    const pid_t accepter =
        start(first, "friend_accepter.script", "nabi", Told::by_option, servers(first.endpoint, second));
    const bool nabi_signed_up = signed_up(second, "Nabi", 60);
    const pid_t asker = nabi_signed_up ? start(second, "friend_asker.script", "bori", Told::by_option,
                                               servers(second.endpoint, first))
                                       : -1;
    EXPECT_TRUE(nabi_signed_up);
    EXPECT_EQ(finish(asker), 0) << printed_by(second, "bori");
    EXPECT_EQ(finish(accepter), 0) << printed_by(first, "nabi");
}

TEST_F(GroupGames, TwoGamesOnTwoServersRaceEachOtherAndAgreeOnTheResult) {
    TwoGames({first, "race_winner.script", servers(first.endpoint, second)},
             {second, "race_loser.script", servers(second.endpoint, first)})
        .expect_both_pass();
}

// 50 ms each way in front of the loser's server: every call and every relay message a tenth of a second
// longer, on top of the way from one server to the other.
TEST_F(GroupGames, TwoGamesOnTwoServersRaceEachOtherThroughASlowNetworkAndAgreeOnTheResult) {
    rig::LatencyProxy slow(second.endpoint, std::chrono::milliseconds(50));
    TwoGames({first, "race_winner.script", servers(first.endpoint, second)},
             {second, "race_loser.script", servers(slow.endpoint(), first)})
        .expect_both_pass();
}

// Bori's server is killed outright mid-race: Bori's race ends within 15 s with the network message and a
// loss, and its line goes on with the other server; Nabi's server sees Bori's gone and Nabi wins, as
// against a player who left. The win is counted once on the store both servers share.
TEST_F(GroupGames, ARaceWhoseOneServerIsKilledEndsForBothAndTheGameOnItGoesOnWithTheOther) {
    ASSERT_EQ(second.tool("board deco_score_board Ranking deco", printed), 0) << printed;
    const TwoGames games({first, "race_group_outage_bori.script", servers(first.endpoint, second)},
                         {second, "race_group_outage_nabi.script", servers(second.endpoint, first)});
    if (const auto ended_by = games.kill_mid_race(first)) {
        EXPECT_TRUE(printed_by_then(first, "bori", "message 10", *ended_by)) << printed_by(first, "bori");
        EXPECT_TRUE(printed_by_then(second, "nabi", "offline_otheruser", *ended_by))
            << printed_by(second, "nabi");
    }
    games.expect_both_pass();
    printed.clear();
    ASSERT_EQ(second.tool("rows rank_Info", printed), 0) << printed;
    EXPECT_NE(printed.find("Choco"), std::string::npos) << printed;
}

}  // namespace
#endif
