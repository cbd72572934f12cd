#pragma once
// Time rules of the walk. Times are texts in the form "yyyy-MM-dd-HH-mm-ss".
#include <optional>
#include <string>
#include <string_view>

namespace walk_clock {

// Whole minutes from `from` to `to`: the seconds of the span are dropped, truncating toward zero, so
// 19 minutes 59 seconds count as 19 and a span that runs backwards is negative. None when either text
// is not a time of that form.
std::optional<int> whole_minutes(std::string_view from, std::string_view to);

// `time` moved by whole minutes; none when it is not a time.
std::optional<std::string> plus_minutes(std::string_view time, int minutes);

}  // namespace walk_clock
