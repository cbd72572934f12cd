// The backend's clock is the service's own: a new data folder starts it at the device's time, or at
// --server-time, and no later start with another device time moves it.
#include <gtest/gtest.h>

#include "app/GameHost.h"
#include "platform/backend/ServerTime.h"
#include "tests/engine/temp_folder.h"

namespace {

std::string server_time_of(const std::filesystem::path& data, engine::DateTime device,
                           std::optional<engine::DateTime> server = std::nullopt) {
    app::Options options;
    options.headless = true;
    options.data_dir = data;
    options.first_scene = "driver_test";
    options.device_time = device;
    options.server_time = server;
    app::GameHost host(options);
    return backend::format_utc_time(host.backend().service().server_clock().now());
}

}  // namespace

TEST(ServerClock, ALaterDeviceTimeOnTheSameDataDoesNotMoveTheServersClock) {
    test::TempFolder data;
    EXPECT_EQ(server_time_of(data.path(), {2026, 3, 1, 10, 0, 0}), "2026-03-01T10:00:00.000Z");
    EXPECT_EQ(server_time_of(data.path(), {2026, 3, 9, 10, 0, 0}), "2026-03-01T10:00:00.000Z");
    EXPECT_EQ(server_time_of(data.path(), {2026, 3, 9, 10, 0, 0}, engine::DateTime{2027, 1, 1, 0, 0, 0}),
              "2026-03-01T10:00:00.000Z")
        << "--server-time only starts a new folder's clock";
}

TEST(ServerClock, ServerTimeStartsANewFoldersClock) {
    test::TempFolder data;
    EXPECT_EQ(server_time_of(data.path(), {2026, 3, 1, 10, 0, 0}, engine::DateTime{2027, 1, 1, 0, 0, 0}),
              "2027-01-01T00:00:00.000Z");
}
