// The service's clock and its texts: a damaged stored offset leaves the clock unmoved instead of
// stopping the service, every move stays within the times the clock shows, and UTC texts hold a real
// time of day.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "BackendFixture.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "platform/backend/ServerTime.h"
#include "platform/backend/SqliteDatabase.h"
#include "platform/backend/Statement.h"

namespace backend::testing {
namespace {

using ServerClockTest = BackendFixture;

// Writes the offset straight into the settings table as text, past the clock's own checks, so that
// damaged values can be stored; the tests restart the service to have it read.
void store_offset(const std::filesystem::path& folder, const std::string& text) {
    SqliteDatabase database(folder / "backend.sqlite", "2026-03-01");
    database.prepare("INSERT OR REPLACE INTO settings (key, value) VALUES ('clock_offset', ?)")
        .bind(text)
        .run();
}

TEST_F(ServerClockTest, AnUnreadableStoredOffsetLeavesTheClockUnmoved) {
    // Besides texts that are no whole number, the list has one too big for 64 bits, the two ends
    // of the signed 64-bit range, and 600000000000, which fits but is about 19,000 years in
    // seconds.
    for (const std::string stored : {"soon", "", "12abc", "99999999999999999999", "-9223372036854775808",
                                     "9223372036854775807", "600000000000"}) {
        SCOPED_TRACE(stored);
        store_offset(folder_, stored);
        // Emptied first, so the single line counted below comes from this restart.
        engine::current_log().take_new_lines();
        restart_service();
        EXPECT_EQ(service_->server_clock().now(), start_time);
        const auto lines = engine::current_log().take_new_lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("the stored clock offset"), std::string::npos) << lines[0];
    }
    // A readable offset is still applied, even a negative one: the clock then shows 60 seconds
    // before start_time.
    store_offset(folder_, "-60");
    restart_service();
    EXPECT_EQ(service_->server_clock().now(), start_time - 60);
}

TEST_F(ServerClockTest, MovesThatWouldLeaveTheClocksTimesAreRefused) {
    ServerClock& clock = service_->server_clock();
    constexpr int64_t most = std::numeric_limits<int64_t>::max(), least = std::numeric_limits<int64_t>::min();
    EXPECT_FALSE(clock.set(most));
    EXPECT_FALSE(clock.set(-1));
    EXPECT_FALSE(clock.add(most));
    EXPECT_FALSE(clock.add(least));
    EXPECT_EQ(clock.now(), start_time);
    // Both ends are themselves allowed: the latest time can be set but not passed by one second,
    // and moving back by the same amount lands on 0, below which -1 is refused.
    ASSERT_TRUE(clock.set(engine::DateTime::latest_epoch_seconds));
    EXPECT_FALSE(clock.add(1));
    ASSERT_TRUE(clock.add(-engine::DateTime::latest_epoch_seconds));
    EXPECT_EQ(clock.now(), 0);
    EXPECT_FALSE(clock.add(-1));
}

// Hour 24 and second 60 lie just past their ranges, and 30 February fails as a date although its
// digits are well formed.
TEST(ServerTimeText, TimesOfDayAreUnsignedDigitsWithinTheirRange) {
    EXPECT_TRUE(parse_utc_time("2025-03-10T23:59:59Z"));
    EXPECT_TRUE(parse_utc_time("2025-03-10T00:00:00.5+00:00"));
    for (const char* bad :
         {"2025-03-10T-1:00:00.000Z", "2025-03-10T00:-1:00.000Z", "2025-03-10T00:00:-1.000Z",
          "2025-03-10T+1:00:00.000Z", "-025-03-10T00:00:00Z", "2025-03-10T24:00:00Z", "2025-02-30T00:00:00Z",
          "2025-03-10T00:00:60Z", "2025-03-10 00:00:00Z"}) {
        EXPECT_FALSE(parse_utc_time(bad)) << bad;
    }
}

}  // namespace
}  // namespace backend::testing
