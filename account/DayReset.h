#pragma once
// The day-change reset of the login: once the game clock's calendar date has moved past the date of the
// last reset (logo::check_date), every daily counter starts again and the reset date becomes now. The
// month's race wins (logo::sport_num) start again once a month: the reset keeps the month it last
// cleared them in, so a month is never skipped, and the first hours of a month's first day (before
// 04:00) still count as the month before.
#include <string>

#include "core/ProfileValue.h"

namespace day_reset {

// "yyyy-MM" of the last clearing of the month's race wins.
inline ProfileText sport_reset_month{"Sport_reset_month"};

// Runs the reset for `now` ("yyyy-MM-dd-HH-mm-ss"); true when the counters were cleared. An unreadable
// check date is replaced by now without a reset.
bool run(const std::string& now);

}  // namespace day_reset
