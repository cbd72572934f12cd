// A returning player's game on a server that takes the line and never answers (the rig's silent
// server): the room comes up about as soon as on the embedded service, the player is told the network
// failed, and no frame waits for the server.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "SilentServer.h"
#include "app/GameHost.h"
#include "app/driver/ObjectLookup.h"
#include "tests/support/OwnTime.h"
#include "tests/support/ReturningPlayer.h"
#include "tests/support/Sanitized.h"
#include "tests/support/TempFolder.h"

namespace {

// A sanitized build runs every frame several times slower: there the bound only tells a frame that
// waited for the server (whose timeouts are seconds) from one that did not.
constexpr auto frame_budget = std::chrono::milliseconds(sanitized_build ? 1000 : 20);

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A player who has adopted the pets and settled the day's cards, after a first start on the server.
void make_returning_player(const std::filesystem::path& data,
                           const std::optional<backend::Endpoint>& server) {
    app::GameHost first(headless_game(data, server));
    first.engine().run_seconds(2);
    write_returning_player();
}

// Real time from the game's start to the room's first frame, the frames run back to back.
Clock::duration time_to_room(std::unique_ptr<app::GameHost>& host, const app::Options& options) {
    const auto start = Clock::now();
    host = std::make_unique<app::GameHost>(options);
    for (int frame = 0; frame < 50 * 20 && host->engine().active_scene().name() != "home"; ++frame)
        host->engine().step();
    return Clock::now() - start;
}

Clock::duration embedded_time_to_room() {
    TempFolder data(memory_folder());
    make_returning_player(data.path(), std::nullopt);
    std::unique_ptr<app::GameHost> host;
    return time_to_room(host, headless_game(data.path(), std::nullopt));
}

TEST(SilentServer, TheRoomComesUpAsOnTheEmbeddedServiceTellsOfTheNetworkAndNoFrameWaits) {
    setenv("FENLOWE_ASSET_DIR", FENLOWE_TEST_ASSET_DIR, 0);
    const Clock::duration embedded = embedded_time_to_room();
    rig::SilentServer silent;
    TempFolder data(memory_folder());
    make_returning_player(data.path(), silent.endpoint());

    std::unique_ptr<app::GameHost> game;
    EXPECT_LT(time_to_room(game, headless_game(data.path(), silent.endpoint())),
              embedded + milliseconds(1000));
    app::GameHost& host = *game;
    ASSERT_EQ(host.engine().active_scene().name(), "home");

    // Frames at a window's pace, until the player has been told and a little after. The room's first
    // frame starts its parts and a frame that opens the message or the dialog lays it out, on the
    // embedded service too; any other slow frame would be a wait for the server. A frame counts its own
    // time (not the time a busy machine kept it from a processor), and its profile's flushes go to memory.
    Clock::duration slowest{};
    auto shown = [&](const char* name) {
        engine::GameObject* found = app::object_named(host.engine(), name);
        return found && found->active_in_hierarchy() ? found : nullptr;
    };
    engine::GameObject* message = nullptr;
    bool popup_was_shown = false;
    for (int frame = 0; frame < 50 * 8; ++frame) {
        const auto before = Clock::now();
        const OwnTime step;
        host.engine().step();
        const Clock::duration took = step.elapsed();
        const bool opens = (!message && shown("alram_win")) || (!popup_was_shown && shown("message_box"));
        if (!message) message = shown("alram_win");
        popup_was_shown = popup_was_shown || shown("message_box");
        if (frame > 0 && !opens) slowest = std::max(slowest, took);
        std::this_thread::sleep_until(before + milliseconds(20));
    }
    EXPECT_LT(slowest, frame_budget);
    ASSERT_NE(message, nullptr) << "no network message";
    EXPECT_EQ(app::shown_text(*message).value_or(""),
              "There is no network connection.Please again after connecting.");
}

}  // namespace
