// Two game processes on one backend server, each played through the driver by its own script (in
// served_scripts/, each holding its expectations): what one game publishes, the other shows; two games
// race each other and agree on the result.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/ServedBackend.h"

#ifdef FENLOWE_BACKEND_TOOL
namespace {

// What the driver printed for the game on `data`, for a failure's message.
std::string printed_by(const ServedBackend& served, const std::string& data) {
    std::ifstream file(served.folder / (data + ".out"));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Starts a script of served_scripts/ in a game of its own on the server; the game's process.
pid_t start(const ServedBackend& served, const std::string& script, const std::string& data) {
    const std::string command = std::string(FENLOWE_GAME) + " --headless --script '" +
                                FENLOWE_SERVED_SCRIPTS + "/" + script + "' --data-dir '" +
                                (served.folder / data).string() +
                                "' --device-time 2026-03-01-10-00-00 --backend " + served.endpoint.text() +
                                " > '" + (served.folder / (data + ".out")).string() + "' 2>&1";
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

// A running server whose clock its operator has set (the server keeps its own).
class ServedGames : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(served.running());
        ASSERT_EQ(served.tool("server-clock set 2026-03-01-10-00-00", printed), 0) << printed;
    }

    static ServedBackend serve() {
        setenv("FENLOWE_ASSET_DIR", FENLOWE_TEST_ASSET_DIR, 0);
        return ServedBackend(FENLOWE_BACKEND_TOOL);
    }

    ServedBackend served{serve()};
    std::string printed;
};

TEST_F(ServedGames, OneGamesRoomAndScoreShowInTheOthersRankingWindow) {
    // The server keeps its own boards too.
    ASSERT_EQ(served.tool("board deco_score_board Ranking deco", printed), 0) << printed;

    EXPECT_EQ(play(served, "decorator.script", "bori"), 0) << printed_by(served, "bori");
    EXPECT_EQ(play(served, "visitor.script", "nabi"), 0) << printed_by(served, "nabi");
    printed.clear();
    ASSERT_EQ(served.tool("players", printed), 0);
    EXPECT_NE(printed.find("\"Bori\""), std::string::npos) << printed;
    EXPECT_NE(printed.find("\"Nabi\""), std::string::npos) << printed;
    EXPECT_TRUE(served.running());
}

// The two games run side by side: each race script waits for the other game, bounded, before it taps.
TEST_F(ServedGames, TwoGamesRaceEachOtherAndAgreeOnTheResult) {
    const pid_t winner = start(served, "race_winner.script", "bori");
    const pid_t loser = start(served, "race_loser.script", "nabi");
    EXPECT_EQ(finish(winner), 0) << printed_by(served, "bori");
    EXPECT_EQ(finish(loser), 0) << printed_by(served, "nabi");
    EXPECT_TRUE(served.running());
}

}  // namespace
#endif
