#pragma once
// The achievements' rules that need no scene: the ladder of an achievement's goals and rewards, the
// reward of its current level, and the texts of its row.
#include <cstdint>
#include <span>
#include <string>

namespace achievement_rules {

// The current level of one achievement.
struct Step {
    int levels = 0;
    bool complete = false;
    int goal = 0;
    int amount = 0;
    // The reward as its row shows it: the amount, or "15%" for an experience reward from level 3 on.
    std::string shown;
};

// The step at reached level `reached` of an achievement whose goals and rewards are `goals` and `pays`
// ("/"-separated whole numbers) and whose reward is `kind`. An "exp" reward is 10 below level 3, then
// 15 % of the experience the player's `level` needs, read from `exp_table`; a level past the table's end
// reads its last row.
Step step(const std::string& kind, const std::string& goals, const std::string& pays, int reached, int level,
          std::span<const int32_t> exp_table);

// The experience one "exp" claim pays from level 3 on, at household `level`.
int exp_share(int level, std::span<const int32_t> exp_table);

// The goal label: the counter against the goal, or the claim text in red once reached.
std::string goal_label(int counter, int goal, const std::string& language);

}  // namespace achievement_rules
