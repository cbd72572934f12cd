// Two games in window mode on one server: each a process of its own running the window's real-time loop
// (on SDL's dummy video driver), its player's clicks given to the window as mouse events between the
// loop's passes. They find each other through match-making, race, and agree on who won.
#include <SDL.h>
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
#include "engine/render/CanvasView.h"
#include "engine/sdl/WindowLoop.h"
#include "engine/sdl/WindowRenderer.h"
#include "tests/support/ReturningPlayer.h"
#include "tests/support/ServedBackend.h"

#ifdef FENLOWE_BACKEND_TOOL
namespace {

struct Racer {
    std::string nickname, dog;
    // Alternating left-right clicks; the first never counts, and 100 finish the race.
    int steps = 0;
};

// A returning guest's profile: the first start signs the game up on the server in real time, then the
// dog is adopted and the day's cards are settled, so no card opens over the room.
void make_returning_player(const backend::Endpoint& server, const std::filesystem::path& data,
                           const Racer& racer) {
    app::GameHost first(headless_game(data, server));
    for (int frame = 0; frame < 50 * 3; ++frame) {
        first.engine().step();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    write_returning_player();
    EncryptedPlayerPrefs::SetString("Nickname", racer.nickname);
    EncryptedPlayerPrefs::SetString("Dogname", racer.dog);
}

// The player at the window: clicks through the room to the online race, clicks its steps once the race
// is on, and reads the verdict ("won OPPONENT", "lost OPPONENT") when the result shows; given up after
// a bound of real time. Each click is the mouse's button going down and, a frame later, up, through the
// window's own event handling.
class WindowPlayer {
  public:
    WindowPlayer(engine::Engine& engine, engine::WindowRenderer& window, const Racer& racer)
        : engine_(engine),
          window_(window),
          racer_(racer),
          give_up_(Clock::now() + std::chrono::seconds(90)) {}

    // Before each pass of the window's loop.
    void act() {
        const uint64_t frame = engine_.clock().frame_count();
        if (frame == last_frame_) return;  // one action a frame
        last_frame_ = frame;
        if (releasing_) {
            mouse(SDL_MOUSEBUTTONUP);
            releasing_ = false;
        } else if (Clock::now() > give_up_) {
            verdict_ = "no verdict: " + stage_;
            engine_.quit();
        } else {
            play();
        }
    }
    const std::string& verdict() const { return verdict_; }

  private:
    using Clock = std::chrono::steady_clock;
    // The room's first two seconds pass before the first click, and a second between clicks of one button.
    static constexpr int settle_frames = 100, reclick_frames = 50;

    engine::GameObject* shown(const char* name) {
        engine::GameObject* found = app::object_named(engine_, name);
        return found && found->active_in_hierarchy() ? found : nullptr;
    }
    void mouse(Uint32 type) {
        SDL_Event event{};
        event.button.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<Sint32>(at_.x);
        event.button.y = static_cast<Sint32>(at_.y);
        SDL_PushEvent(&event);
    }
    void click(engine::GameObject& object) {
        at_ = engine::CanvasView(window_.pixel_width(), window_.pixel_height())
                  .to_pixels(object.world_center());
        mouse(SDL_MOUSEBUTTONDOWN);
        releasing_ = true;
    }
    std::string text_of(const char* name) {
        engine::GameObject* found = app::object_named(engine_, name);
        return found ? app::shown_text(*found).value_or("") : "";
    }
    void play() {
        const std::string scene(engine_.active_scene().name());
        if (scene != "multi") {
            // A button is clicked again now and then until the next one shows: a click that lands while
            // the room is still busy (a message coming) is lost, as a player's would be. The consent
            // question comes first, then the title covers the room until it goes; then the button
            // furthest along is the one to click.
            static constexpr const char* way_to_the_race[] = {"consent_accept", "title", "mult_dog",
                                                              "pet_sports"};
            if (scene != "home" || ++frames_in_room_ < settle_frames) return;
            for (const char* name : way_to_the_race) {
                engine::GameObject* button = shown(name);
                if (!button) continue;
                stage_ = name;
                if (frames_in_room_ % reclick_frames == 0) click(*button);
                return;
            }
            return;
        }
        // The race waits for the other game behind its first window.
        if (shown("firs_win")) {
            stage_ = "searching";
            return;
        }
        stage_ = "racing";
        if (steps_ < racer_.steps) {
            if (engine::GameObject* side = shown(steps_ % 2 == 0 ? "left" : "right")) {
                ++steps_;
                return click(*side);
            }
        }
        if (shown("over_win")) {
            verdict_ = std::string(shown("win_img")    ? "won "
                                   : shown("lose_img") ? "lost "
                                                       : "neither against ") +
                       text_of("op_nickname_txt");
            engine_.quit();
        }
    }

    engine::Engine& engine_;
    engine::WindowRenderer& window_;
    const Racer& racer_;
    Clock::time_point give_up_;
    uint64_t last_frame_ = ~uint64_t{0};
    int steps_ = 0, frames_in_room_ = 0;
    bool releasing_ = false;
    engine::Vec2 at_;
    std::string stage_ = "starting";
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
    app::Options options = headless_game(data, server);
    options.headless = false;
    options.screen_width = window.pixel_width();
    options.screen_height = window.pixel_height();
    app::GameHost host(options);
    WindowPlayer player(host.engine(), window, racer);
    engine::WindowLoopOptions loop;
    loop.before_events = [&player] { player.act(); };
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
            _exit(race_in_window(served.endpoint, served.folder / racer->nickname, *racer,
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
