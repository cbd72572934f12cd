/*
 * Works straight on the profile's stored count and time through pointers, so each change here is a
 * change to the profile and both values must outlive the stock.
 */
#include "opening_walk/SpotStock.h"

#include "opening_walk/take_a_walk.h"
#include "opening_walk/walk_clock.h"

SpotStock SpotStock::of(bool dog) {
    return dog ? SpotStock(take_a_walk::dog_num, take_a_walk::walk_dog_time)
               : SpotStock(take_a_walk::cat_num, take_a_walk::walk_cat_time);
}

bool SpotStock::catch_up(const std::string& now, std::optional<std::string>& countdown) {
    ProfileInt& count = *count_;
    ProfileText& since = *since_;
    countdown.reset();
    if (count > full_count - 1) return false;
    if (count < 0) count = 0;
    std::optional<int> gone = walk_clock::whole_minutes(std::string(since), now);
    if (!gone || *gone < 0) {
        since = now;
        gone = 0;
    }
    // With 47 minutes gone and a count of 1, two steps bring the count to 3 and the start moves on
    // by 40 minutes, so the 7 minutes left over still count.
    const int steps = *gone / step_minutes;
    const int caught_up = count + steps;
    if (caught_up > full_count) {
        count = full_count;
        return true;
    }
    count = caught_up;
    if (caught_up < full_count) {
        if (steps > 0)
            since = walk_clock::plus_minutes(std::string(since), steps * step_minutes).value_or(now);
        countdown = std::string(since);
    }
    return true;
}

std::optional<std::string> SpotStock::step_over(const std::string& now) {
    *count_ = *count_ + 1;
    // A full count leaves the old start time as it is; nothing is counted down then.
    if (*count_ > full_count - 1) return std::nullopt;
    *since_ = now;
    return now;
}
