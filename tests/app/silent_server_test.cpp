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
#include "core/EncryptedPlayerPrefs.h"
#include "tests/support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

app::Options options_on(const std::filesystem::path& data, const std::optional<backend::Endpoint>& server) {
    app::Options options;
    options.headless = true;
    options.data_dir = data;
    options.device_time = engine::DateTime{2026, 3, 1, 10, 0, 0};
    options.backend = server;
    return options;
}

// The profile of a player who has adopted the dog and settled the day's cards.
void make_returning_player(const std::filesystem::path& data,
                           const std::optional<backend::Endpoint>& server) {
    app::GameHost first(options_on(data, server));
    first.engine().run_seconds(2);
    EncryptedPlayerPrefs::SetInt("Dog_First", 1);
    EncryptedPlayerPrefs::SetString("Login_type", "uuid");
    EncryptedPlayerPrefs::SetString("Nickname", "Bori");
    EncryptedPlayerPrefs::SetString("daily_check_date", "2026-03-01-09-00-00");
    EncryptedPlayerPrefs::SetString("Dog_mission_date", "2026-03-01-09-00-00");
    EncryptedPlayerPrefs::SetString("Dog_mission", "multi_run");
    EncryptedPlayerPrefs::SetInt("Dog_mission_num", 5);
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
    TempFolder data;
    make_returning_player(data.path(), std::nullopt);
    std::unique_ptr<app::GameHost> host;
    return time_to_room(host, options_on(data.path(), std::nullopt));
}

TEST(SilentServer, TheRoomComesUpAsOnTheEmbeddedServiceTellsOfTheNetworkAndNoFrameWaits) {
    setenv("FENLOWE_ASSET_DIR", FENLOWE_TEST_ASSET_DIR, 0);
    const Clock::duration embedded = embedded_time_to_room();
    rig::SilentServer silent;
    TempFolder data;
    make_returning_player(data.path(), silent.endpoint());

    std::unique_ptr<app::GameHost> game;
    EXPECT_LT(time_to_room(game, options_on(data.path(), silent.endpoint())), embedded + milliseconds(1000));
    app::GameHost& host = *game;
    ASSERT_EQ(host.engine().active_scene().name(), "home");

    // Frames at a window's pace, until the player has been told and a little after.
    Clock::duration slowest{};
    engine::GameObject* message = nullptr;
    for (int frame = 0; frame < 50 * 8; ++frame) {
        const auto before = Clock::now();
        host.engine().step();
        slowest = std::max(slowest, Clock::now() - before);
        if (!message) {
            engine::GameObject* window = app::object_named(host.engine(), "alram_win");
            if (window && window->active_in_hierarchy()) message = window;
        }
        std::this_thread::sleep_until(before + milliseconds(20));
    }
    EXPECT_LT(slowest, milliseconds(20));
    ASSERT_NE(message, nullptr) << "no network message";
    EXPECT_EQ(app::shown_text(*message).value_or(""),
              "네트워크 연결이 되어있지 않습니다.연결 후 다시 접속해주세요.");
}

}  // namespace
