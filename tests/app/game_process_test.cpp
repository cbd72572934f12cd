// The wire between driver and game, and the game's lifetime under its driver.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/driver/GameProcess.h"
#include "tests/support/TempFolder.h"

extern char** environ;

TEST(GameProcessWire, AnAnswerLineStaysOneLine) {
    EXPECT_EQ(app::escape_line_breaks("first\nsecond"), "first\\nsecond");
    EXPECT_EQ(app::escape_line_breaks("windows\r\nline"), "windows\\nline");
    EXPECT_EQ(app::escape_line_breaks("plain"), "plain");
}

namespace {

// The children of a process, as the system lists them.
std::vector<pid_t> children_of(pid_t parent) {
    std::ifstream list("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children");
    std::vector<pid_t> children;
    for (pid_t child; list >> child;) children.push_back(child);
    return children;
}

// Gone, or ended and waiting to be reaped by whoever took it over.
bool has_ended(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const auto after_name = line.rfind(')');
    return after_name == std::string::npos || line.substr(after_name + 2, 1) == "Z";
}

template <typename Condition>
bool within_seconds(double seconds, Condition condition) {
    for (int i = 0; i < static_cast<int>(seconds * 100); ++i) {
        if (condition()) return true;
        usleep(10'000);
    }
    return condition();
}

}  // namespace

TEST(GameProcessLifetime, TheGameEndsWhenItsDriverIsKilledMidCommand) {
    TempFolder data;
    {
        std::ofstream script(data / "long.script");
        // A month of the room takes the game minutes, far longer than the check below waits.
        for (int hour = 0; hour < 24 * 30; ++hour) script << "wait 3600\n";
    }
    std::string data_dir = (data / "game").string(), script_path = (data / "long.script").string();
    std::vector<std::string> args{FENLOWE_GAME, "--headless", "--first-scene", "home",
                                  "--data-dir", data_dir,     "--script",      script_path};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t driver = -1;
    ASSERT_EQ(posix_spawn(&driver, FENLOWE_GAME, nullptr, nullptr, argv.data(), environ), 0);

    pid_t game = -1;
    ASSERT_TRUE(within_seconds(20, [&] {
        auto children = children_of(driver);
        if (!children.empty()) game = children.front();
        return game > 0;
    }));
    usleep(300'000);  // well into its hour of game time
    ASSERT_FALSE(has_ended(game));
    kill(driver, SIGKILL);
    int status = 0;
    waitpid(driver, &status, 0);
    EXPECT_TRUE(within_seconds(2, [&] { return has_ended(game); })) << "the game outlived its driver";
    if (!has_ended(game)) kill(game, SIGKILL);
}
