/*
 * Checks season_of for days on both sides of each switch: the week bands change on the 8th, 15th
 * and 22nd, and holiday spans replace them.
 */
#include "core/season_table.h"

#include <gtest/gtest.h>

// 15 September gives the ordinary {4, 2}, the 16th to 18th give {4, 4}, and the 19th is ordinary
// again.
TEST(SeasonTable, WeeksOfTheMonthAndTheHolidaysThatOverrideThem) {
    const struct {
        int month, day;
        Season season;
    } cases[] = {
        {5, 1, {0, 0}},   {5, 7, {0, 0}},   {5, 8, {2, 1}},   {5, 14, {2, 1}},  {5, 15, {4, 2}},
        {5, 21, {4, 2}},  {5, 22, {6, 3}},  {5, 31, {6, 3}},  {2, 8, {2, 1}},   {2, 9, {6, 6}},
        {2, 10, {6, 6}},  {2, 12, {6, 6}},  {2, 13, {2, 1}},  {9, 15, {4, 2}},  {9, 16, {4, 4}},
        {9, 18, {4, 4}},  {9, 19, {4, 2}},  {10, 30, {6, 3}}, {10, 31, {4, 5}}, {12, 23, {6, 3}},
        {12, 24, {6, 7}}, {12, 25, {6, 7}}, {12, 26, {6, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(season_of({2026, c.month, c.day, 12, 0, 0}), c.season) << c.month << '-' << c.day;
    }
}
