// The day-change reset: any calendar-day change clears the daily counters; the month's race wins are
// cleared once a month, the small hours of a month's first day still counting for the month before.
#include "account/DayReset.h"
#include "tests/account/account_profile.h"

namespace {

class DayResetTest : public AccountProfileTest {
  protected:
    // Gives each daily counter checked by cleared a value other than 0, so that a reset can be
    // seen. A counter added here belongs there too.
    void played_today() {
        logo::oneday_video = 3;
        logo::oneday_video_e = 1;
        logo::day_dog_sport = 4;
        logo::cat_video_skin = 1;
        logo::game_ruby = 2;
    }
    // True only when all five are 0. A false result therefore says that at least one is left, not
    // that none was touched.
    bool cleared() const {
        return logo::oneday_video == 0 && logo::oneday_video_e == 0 && logo::day_dog_sport == 0 &&
               logo::cat_video_skin == 0 && logo::game_ruby == 0;
    }
};

}  // namespace

TEST_F(DayResetTest, ADayChangeClearsTheDailyCountersAndTheMonthOnlyOnce) {
    struct Case {
        const char* last;
        const char* now;
        bool daily_cleared;
        bool wins_cleared;
    };
    // The first two rows differ only in the hour: at 02 on the 1st the wins stay, at 05 they go,
    // while the daily counters are cleared in both. The last row skips the 1st altogether and
    // still clears the wins.
    const Case cases[] = {
        {"2026-03-31-23-00-00", "2026-04-01-02-00-00", true, false},
        {"2026-03-31-23-00-00", "2026-04-01-05-00-00", true, true},
        {"2026-04-01-05-00-00", "2026-04-02-05-00-00", true, false},
        {"2026-04-02-00-00-01", "2026-04-02-23-59-59", false, false},
        {"2026-12-31-10-00-00", "2027-01-02-10-00-00", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.last) + " -> " + c.now);
        logo::check_date = c.last;
        // Emptied for each row, or the month noted by an earlier row could hold back the reset in
        // a later one.
        day_reset::sport_reset_month = "";
        played_today();
        logo::sport_num = 7;
        EXPECT_EQ(day_reset::run(c.now), c.daily_cleared);
        EXPECT_EQ(cleared(), c.daily_cleared);
        EXPECT_EQ(logo::sport_num == 0, c.wins_cleared);
        // The stored date moves to now only with a reset; a second run on the same day leaves it
        // alone.
        EXPECT_EQ(std::string(logo::check_date), c.daily_cleared ? c.now : c.last);
    }
}

TEST_F(DayResetTest, TheWinsOfAMonthEnteredInItsSmallHoursAreClearedTheNextDay) {
    logo::check_date = "2026-03-31-23-00-00";
    logo::sport_num = 7;
    ASSERT_TRUE(day_reset::run("2026-04-01-02-00-00"));
    EXPECT_EQ(logo::sport_num, 7);
    // After the first run check_date already lies in April, so comparing the months of the two
    // dates would find no change. The wins are still due and are cleared at this later run.
    ASSERT_TRUE(day_reset::run("2026-04-02-09-00-00"));
    EXPECT_EQ(logo::sport_num, 0) << "April's reset is not skipped";
    logo::sport_num = 3;
    ASSERT_TRUE(day_reset::run("2026-04-03-09-00-00"));
    // Wins gained after April's reset survive the next day change.
    EXPECT_EQ(logo::sport_num, 3);
}

TEST_F(DayResetTest, NoDateResetsEverythingAndAnUnreadableOneIsReplacedWithoutAReset) {
    played_today();
    logo::sport_num = 7;
    // The profile starts without a check_date, which counts as a change of both day and month.
    EXPECT_TRUE(day_reset::run("2026-04-02-09-00-00"));
    EXPECT_TRUE(cleared());
    EXPECT_EQ(logo::sport_num, 0);
    EXPECT_EQ(std::string(logo::check_date), "2026-04-02-09-00-00");

    played_today();
    // A date without its time part cannot be read. The counters are kept, but the date is
    // replaced, so the next run has a readable one to compare with.
    logo::check_date = "2026-04-02";
    EXPECT_FALSE(day_reset::run("2026-04-05-09-00-00"));
    EXPECT_FALSE(cleared());
    EXPECT_EQ(std::string(logo::check_date), "2026-04-05-09-00-00");
}
