/*
 * Checks the date text format, its arithmetic, and the random source with its queue of fixed
 * draws.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"

using engine::DateTime;

TEST(DateTime, TextRoundTripsAndRejectsMalformedInput) {
    auto t = DateTime::parse("2024-02-29-23-59-58");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->to_text(), "2024-02-29-23-59-58");
    EXPECT_EQ(t->plus_seconds(2).to_text(), "2024-03-01-00-00-00");
    // Besides impossible dates, this covers missing fields, signs, stray characters, a year of
    // five digits and one too large for 32 bits.
    for (const char* bad :
         {"", "2023-02-29-00-00-00", "2024-13-01-00-00-00", "2024-01-01-24-00-00", "2024-01-01-00-00",
          "2024-01-01-00-00-0x", "2024/01/01 00:00:00", "a-b-c-d-e-f", "2024-01-01-00-00--5",
          "2024-01-01-00-00-+5", "10000-01-01-00-00-00", "99999999999-01-01-00-00-00"}) {
        EXPECT_FALSE(DateTime::parse(bad)) << bad;
    }
}

TEST(DateTime, EpochArithmeticAcrossYearsAndWeekdays) {
    DateTime a{1999, 12, 31, 23, 0, 0};
    DateTime b{2000, 1, 1, 1, 0, 0};
    EXPECT_EQ(b.seconds_since(a), 7200);
    EXPECT_EQ(a.seconds_since(b), -7200);
    EXPECT_EQ(DateTime::from_epoch_seconds(0).to_text(), "1970-01-01-00-00-00");
    EXPECT_EQ((DateTime{2026, 12, 29, 0, 0, 0}.day_of_week()), 2);  // a Tuesday
}

TEST(Random, RangesAndQueuedDraws) {
    engine::Random random(7);
    // The integer range leaves out its upper bound, while the float range may return it.
    for (int i = 0; i < 1000; ++i) {
        int v = random.range_int(20, 120);
        EXPECT_GE(v, 20);
        EXPECT_LT(v, 120);
        float f = random.range_float(0.5f, 1.0f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.0f);
    }
    // An empty range gives its bound instead of failing.
    EXPECT_EQ(random.range_int(5, 5), 5);
    // Queued values come out in order and are checked against the range of the call that takes
    // them: 3 fits 0 to 4, while 99 throws and is not clamped.
    random.queue_next(3);
    random.queue_next(99);
    EXPECT_EQ(random.range_int(0, 4), 3);
    EXPECT_THROW(random.range_int(0, 4), engine::QueuedDrawOutOfRange);
}
