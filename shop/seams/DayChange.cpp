/*
 * Zeroes the four counters and stores the date when no date is stored yet or a later one has come;
 * a clock set back changes nothing.
 */
#include "shop/seams/DayChange.h"

#include "core/GameClock.h"
#include "core/logo.h"
#include "shop/seams/BackendSession.h"

void DayChange::clear_video_counters_on_a_new_day() {
    if (!BackendSession::no_account_layer()) return;
    const std::string today = GameClock::sever_time().substr(0, 10);
    const std::string last = logo::check_date;
    if (!last.empty() && today <= last) return;
    for (ProfileInt* views :
         {&logo::oneday_video, &logo::oneday_video_c, &logo::oneday_video_l, &logo::oneday_video_e}) {
        *views = 0;
    }
    logo::check_date = today;
}
