// Two game processes on one backend server, each played through the driver by its own script (in
// served_scripts/, each holding its expectations): what one game publishes, the other shows.
#include <gtest/gtest.h>
#include <sys/wait.h>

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

// Runs a script of served_scripts/ in a game of its own on the server; the driver's exit code.
int play(const ServedBackend& served, const std::string& script, const std::string& data) {
    const std::string command = std::string(FENLOWE_GAME) + " --headless --script '" +
                                FENLOWE_SERVED_SCRIPTS + "/" + script + "' --data-dir '" +
                                (served.folder / data).string() +
                                "' --device-time 2026-03-01-10-00-00 --backend " + served.endpoint.text() +
                                " > '" + (served.folder / (data + ".out")).string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ServedGames, OneGamesRoomAndScoreShowInTheOthersRankingWindow) {
    setenv("FENLOWE_ASSET_DIR", FENLOWE_TEST_ASSET_DIR, 0);
    ServedBackend served(FENLOWE_BACKEND_TOOL);
    ASSERT_TRUE(served.running());
    std::string printed;
    // The server keeps its own clock and boards: its operator sets both.
    ASSERT_EQ(served.tool("server-clock set 2026-03-01-10-00-00", printed), 0) << printed;
    ASSERT_EQ(served.tool("board deco_score_board Ranking deco", printed), 0) << printed;

    EXPECT_EQ(play(served, "decorator.script", "bori"), 0) << printed_by(served, "bori");
    EXPECT_EQ(play(served, "visitor.script", "nabi"), 0) << printed_by(served, "nabi");
    printed.clear();
    ASSERT_EQ(served.tool("players", printed), 0);
    EXPECT_NE(printed.find("\"Bori\""), std::string::npos) << printed;
    EXPECT_NE(printed.find("\"Nabi\""), std::string::npos) << printed;
    EXPECT_TRUE(served.running());
}

}  // namespace
#endif
