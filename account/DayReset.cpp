/*
 * Compares the stored reset date with the given time and clears the counters when the calendar day
 * has moved on. The day and the month are judged apart: logo::check_date decides the daily reset,
 * sport_reset_month the monthly one, and the monthly one is reached only on a day that resets.
 */
#include "account/DayReset.h"

#include <optional>

#include "core/logo.h"
#include "engine/core/DateTime.h"

namespace day_reset {

namespace {

using engine::DateTime;

std::string month_of(const DateTime& at) { return at.date_text().substr(0, 7); }

// Both times are cut to midnight, so 23:50 to 00:10 the next day counts as 1. A clock set back
// gives a negative number, which run treats as no new day.
int64_t days_between(const DateTime& from, const DateTime& to) {
    const DateTime from_day{from.year, from.month, from.day};
    const DateTime to_day{to.year, to.month, to.day};
    return to_day.seconds_since(from_day) / 86400;
}

void clear_daily_counters() {
    for (ProfileInt* counter : {&logo::game_ruby, &logo::oneday_video, &logo::oneday_video_e,
                                &logo::oneday_video_c, &logo::oneday_video_l, &logo::day_dog_sport,
                                &logo::day_cat_sport, &logo::dog_video_skin, &logo::cat_video_skin}) {
        *counter = 0;
    }
}

void clear_month(const DateTime& now) {
    logo::sport_num = 0;
    sport_reset_month = month_of(now);
}

}  // namespace

bool run(const std::string& now_text) {
    const std::optional<DateTime> now = DateTime::parse(now_text);
    if (!now) return false;
    const std::string last_text = logo::check_date;
    if (last_text.empty()) {
        logo::check_date = now_text;
        clear_daily_counters();
        clear_month(*now);
        return true;
    }
    const std::optional<DateTime> last = DateTime::parse(last_text);
    if (!last) {
        logo::check_date = now_text;
        return false;
    }
    // A profile from before the month was kept on its own starts from the month of its last reset.
    if (std::string(sport_reset_month).empty()) sport_reset_month = month_of(*last);
    if (days_between(*last, *now) < 1) return false;
    // From May 31 to June 1 at 03:00 the daily counters clear but the kept month stays May. No
    // second reset runs that day, so the reset of June 2 finds the months different and clears the
    // race wins.
    const bool still_last_month = now->day == 1 && now->hour < 4;
    if (month_of(*now) != std::string(sport_reset_month) && !still_last_month) clear_month(*now);
    logo::check_date = now_text;
    clear_daily_counters();
    return true;
}

}  // namespace day_reset
