#pragma once
// The rules of the pets' daily missions that need no scene: the draw of a day's mission, the day it was
// drawn on, and the texts of a pet's mission line in the player's language.
#include <string>

namespace mission_rules {

struct Draw {
    std::string kind;
    int lowest = 0;
    int highest = 0;
};

// The mission of `roll` (1 to 9) for the dog or the cat, with the range its count is drawn from (both ends
// included).
Draw draw_for(int roll, bool dog);

// Whether a mission drawn at `drawn` ("yyyy-MM-dd-HH-mm-ss") is still today's at `now`: the same calendar
// date. An unreadable date is never today's.
bool drawn_today(const std::string& drawn, const std::string& now);

// The line of a mission of `kind` with `count` to go ("success": the completion text); "" for a kind
// that has no text, which leaves the line as it is.
std::string task_text(const std::string& kind, bool dog, int count, const std::string& language);

// The line of a pet the player has not adopted.
std::string no_pet_text(bool dog, const std::string& language);

}  // namespace mission_rules
