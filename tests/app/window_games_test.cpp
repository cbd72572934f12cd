// Two games in window mode on one server: each a process of its own running the window's real-time loop
// (on SDL's dummy video driver), its player's taps made between the loop's frames. They find each other
// through match-making, race, and agree on who won.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "app/GameHost.h"
#include "app/driver/ObjectLookup.h"
#include "core/EncryptedPlayerPrefs.h"
#include "engine/sdl/WindowLoop.h"
#include "engine/sdl/WindowRenderer.h"
#include "tests/support/ServedBackend.h"

#ifdef FENLOWE_BACKEND_TOOL
namespace {

struct Racer {
    std::string nickname, dog;
    // Alternating left-right taps; the first never counts, and 100 finish the race.
    int taps = 0;
};

app::Options options_on(const backend::Endpoint& server, const std::filesystem::path& data) {
    app::Options options;
    options.data_dir = data;
    options.device_time = engine::DateTime{2026, 3, 1, 10, 0, 0};
    options.backend = server;
    return options;
}

// A returning guest's profile: the first start signs the game up on the server in real time, then the
// dog is adopted and the day's cards are settled, so no card opens over the room.
void make_returning_player(const backend::Endpoint& server, const std::filesystem::path& data,
                           const Racer& racer) {
    app::Options options = options_on(server, data);
    options.headless = true;
    app::GameHost first(options);
    for (int frame = 0; frame < 150; ++frame) {
        first.engine().step();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EncryptedPlayerPrefs::SetInt("Dog_First", 1);
    EncryptedPlayerPrefs::SetString("Login_type", "uuid");
    EncryptedPlayerPrefs::SetString("Nickname", racer.nickname);
    EncryptedPlayerPrefs::SetString("Dogname", racer.dog);
    EncryptedPlayerPrefs::SetString("daily_check_date", "2026-03-01-09-00-00");
    EncryptedPlayerPrefs::SetString("Dog_mission_date", "2026-03-01-09-00-00");
    EncryptedPlayerPrefs::SetString("Dog_mission", "multi_run");
    EncryptedPlayerPrefs::SetInt("Dog_mission_num", 5);
}

// The player at the window: taps through the room to the online race, taps its steps once the race is
// on, and reads the verdict ("won OPPONENT", "lost OPPONENT") when the result shows; given up after
// a bound of real time.
class WindowPlayer {
  public:
    WindowPlayer(engine::Engine& engine, const Racer& racer) : engine_(engine), racer_(racer) {}

    void before_frame() {
        ++frames_;
        if (releasing_) {
            engine_.input().release(at_);
            releasing_ = false;
        } else if (frames_ > frame_limit) {
            verdict_ = "no verdict: " + stage_;
            engine_.quit();
        } else {
            play();
        }
    }
    const std::string& verdict() const { return verdict_; }

  private:
    static constexpr int frame_limit = 50 * 90;
    // The room's first two seconds pass before the first tap, and a second between taps of one button.
    static constexpr int settle_frames = 100, retap_frames = 50;

    engine::GameObject* shown(const char* name) {
        engine::GameObject* found = engine_.find(name);
        return found && found->active_in_hierarchy() ? found : nullptr;
    }
    void tap(engine::GameObject& object) {
        at_ = object.world_center();
        engine_.input().press(at_);
        releasing_ = true;
    }
    std::string text_of(const char* name) {
        engine::GameObject* found = app::object_named(engine_, name);
        return found ? app::shown_text(*found).value_or("") : "";
    }
    void play() {
        const std::string scene(engine_.active_scene().name());
        if (scene != "multi") {
            // A button is tapped again now and then until the next one shows: a tap that lands while the
            // room is still busy (its title going, a message coming) is lost, as a player's would be.
            // The title covers the room until it goes; then the button furthest along is the one to tap.
            static constexpr const char* way_to_the_race[] = {"title", "mult_dog", "pet_sports"};
            if (scene != "home" || ++frames_in_room_ < settle_frames) return;
            for (size_t step = 0; step < std::size(way_to_the_race); ++step) {
                engine::GameObject* button = shown(way_to_the_race[step]);
                if (!button) continue;
                stage_ = way_to_the_race[step];
                if (frames_in_room_ % retap_frames == 0) tap(*button);
                return;
            }
            return;
        }
        // The race waits for the other game behind its first window.
        if (shown("firs_win")) {
            stage_ = "searching";
            return;
        }
        if (stage_ == "searching" && tapped_ < racer_.taps) {
            if (engine::GameObject* side = shown(tapped_ % 2 == 0 ? "left" : "right")) {
                ++tapped_;
                return tap(*side);
            }
        }
        if (stage_ == "searching" && shown("over_win")) {
            verdict_ = std::string(shown("win_img")    ? "won "
                                   : shown("lose_img") ? "lost "
                                                       : "neither against ") +
                       text_of("op_nickname_txt");
            engine_.quit();
        }
    }

    engine::Engine& engine_;
    const Racer& racer_;
    int frames_ = 0, tapped_ = 0, frames_in_room_ = 0;
    bool releasing_ = false;
    engine::Vec2 at_;
    std::string stage_;
    std::string verdict_;
};

// The child process: one game in a window until its verdict, written to `verdict_file`.
int race_in_window(const backend::Endpoint& server, const std::filesystem::path& data, const Racer& racer,
                   const std::filesystem::path& verdict_file) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    make_returning_player(server, data, racer);
    engine::WindowRenderer window(engine::WindowOptions{"Fenlowe", 540, 960, false});
    app::Options options = options_on(server, data);
    options.screen_width = window.pixel_width();
    options.screen_height = window.pixel_height();
    app::GameHost host(options);
    WindowPlayer player(host.engine(), racer);
    engine::WindowLoopOptions loop;
    loop.before_each_frame = [&player] { player.before_frame(); };
    engine::run_window_loop(host.engine(), window, loop);
    std::ofstream(verdict_file) << player.verdict();
    return 0;
}

std::string read_all(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WindowGames, TwoWindowsOnOneServerAreMatchedAndAgreeOnWhoWon) {
    setenv("FENLOWE_ASSET_DIR", FENLOWE_TEST_ASSET_DIR, 0);
    ServedBackend served(FENLOWE_BACKEND_TOOL);
    ASSERT_TRUE(served.running());
    std::string printed;
    ASSERT_EQ(served.tool("server-clock set 2026-03-01-10-00-00", printed), 0) << printed;

    const Racer bori{"Bori", "Choco", 104}, nabi{"Nabi", "Dubu", 3};
    std::vector<pid_t> games;
    for (const Racer* racer : {&bori, &nabi}) {
        const pid_t game = fork();
        if (game == 0) {
            const auto data = served.folder / racer->nickname;
            _exit(race_in_window(served.endpoint, data, *racer,
                                 served.folder / (racer->nickname + ".verdict")));
        }
        games.push_back(game);
    }
    for (pid_t game : games) {
        int status = 0;
        EXPECT_EQ(waitpid(game, &status, 0), game);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(read_all(served.folder / "Bori.verdict"), "won Nabi")
        << read_all(served.folder / "Bori" / "fenlowe.log");
    EXPECT_EQ(read_all(served.folder / "Nabi.verdict"), "lost Bori")
        << read_all(served.folder / "Nabi" / "fenlowe.log");
    EXPECT_TRUE(served.running());
}

}  // namespace
#endif
