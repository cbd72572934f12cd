#pragma once
// Missions: the pets' daily missions and the achievements as every scene reaches them. The mission
// counters are profile values and live here, where the room, the pets, the walk and the shop all count
// them; the mission window implements the rest and makes itself mission_scrip while it exists. Every
// static call does nothing, or answers an empty icon, while there is no mission window.
#include <string>
#include <string_view>

#include "core/ProfileValue.h"
#include "engine/sprite/Sprite.h"

class Missions {
  public:
    static inline Missions* mission_scrip = nullptr;

    // Each pet's mission kind of the day ("food", "play", "takeawalk", ..., "success" once done) and the
    // count left: 0 done with the reward waiting, -1 reward taken.
    static inline ProfileText dog_mission{"Dog_mission"};
    static inline ProfileText cat_mission{"Cat_mission"};
    static inline ProfileInt dog_mission_num{"Dog_mission_num"};
    static inline ProfileInt cat_mission_num{"Cat_mission_num"};

    virtual ~Missions() = default;

    // Rewrites the mission line of "dog" or "cat" (marking it done at count 0).
    virtual void mission_text(const std::string& name) = 0;
    // Refreshes the achievement list.
    virtual void achievement_set() = 0;
    // The reward icon of a mission payout (the coin icon).
    virtual engine::Sprite coin_icon() const = 0;

    // Counts the mission of pet "dog" or "cat" down by one when it is of `kind` (never below 0), then
    // refreshes its line.
    static void count_down(const std::string& pet, std::string_view kind);
    static void refresh_line(const std::string& name);
    static void refresh_achievements();
    static engine::Sprite reward_icon();
};
