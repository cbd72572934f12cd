/*
 * Counts a pet's daily mission down in the stored values and leaves the display work to
 * mission_scrip, if set.
 */
#include "core/seams/Missions.h"

#include <algorithm>

#include "core/BoundedSum.h"

void Missions::count_down(const std::string& pet, std::string_view kind) {
    const bool dog = pet == "dog";
    if ((dog ? dog_mission : cat_mission).get() != kind) return;
    ProfileInt& left = dog ? dog_mission_num : cat_mission_num;
    // A count of 1 goes to 0, and a count of 0 stays there because -1 is clamped.
    left = std::max(bounded_sum(left, -1), 0);
    refresh_line(pet);
}

void Missions::refresh_line(const std::string& name) {
    if (mission_scrip) mission_scrip->mission_text(name);
}

void Missions::refresh_achievements() {
    if (mission_scrip) mission_scrip->achievement_set();
}

engine::Sprite Missions::reward_icon() {
    return mission_scrip ? mission_scrip->coin_icon() : engine::Sprite{};
}
