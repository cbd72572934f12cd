/*
 * Picks the season from the day of the month, then lets a matching holiday replace it whole.
 */
#include "core/season_table.h"

#include <array>

namespace {

struct Holiday {
    int month, first_day, last_day;
    Season season;
};

// Checked in this order; a later match wins.
constexpr std::array<Holiday, 4> holidays{{
    {2, 9, 12, {6, 6}},
    {9, 16, 18, {4, 4}},
    {10, 31, 31, {4, 5}},
    {12, 24, 25, {6, 7}},
}};

}  // namespace

Season season_of(const engine::DateTime& date) {
    // Day 15 gives week 2 and so {4, 2}; days 22 to 31 share week 3.
    const int week = date.day <= 7 ? 0 : date.day <= 14 ? 1 : date.day <= 21 ? 2 : 3;
    Season season{week * 2, week};
    for (const Holiday& h : holidays) {
        if (date.month == h.month && date.day >= h.first_day && date.day <= h.last_day) season = h.season;
    }
    return season;
}
