#pragma once
// One tick of the double-experience hour's countdown, from the time since the hour began: the whole
// minutes and the seconds past them, the icon's fill (the part of the hour left) and the text
// "minutes:seconds" left, without leading zeros. Time before the hour's start counts as none.
#include <cstdint>
#include <string>

namespace shop_rules {

struct ExpTick {
    int64_t minutes = 0;
    int seconds = 0;
    float fill = 1;
    std::string text;
};

ExpTick exp_tick(int64_t elapsed_seconds);

}  // namespace shop_rules
