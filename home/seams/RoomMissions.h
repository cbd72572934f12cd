#pragma once
// RoomMissions: what the home room uses of the daily missions and achievements. The mission counters are
// profile values and live here, where the room, the pets' room calls and the mission window all reach
// them; the mission window implements the rest and makes itself mission_scrip while it exists.
#include <string>

#include "core/ProfileValue.h"
#include "engine/sprite/Sprite.h"

class RoomMissions {
public:
    static inline RoomMissions* mission_scrip = nullptr;

    // Each pet's mission kind of the day ("food", "play", "poo", ..., "success" once done) and the count
    // left: 0 done with the reward waiting, -1 reward taken.
    static inline ProfileText dog_mission{"Dog_mission"};
    static inline ProfileText cat_mission{"Cat_mission"};
    static inline ProfileInt dog_mission_num{"Dog_mission_num"};
    static inline ProfileInt cat_mission_num{"Cat_mission_num"};

    virtual ~RoomMissions() = default;

    // Rewrites the mission line of "dog" or "cat" (marking it done at count 0).
    virtual void mission_text(const std::string& name) = 0;
    // Refreshes the achievement list.
    virtual void achievement_set() = 0;
    // The reward icon of a mission payout (the coin icon).
    virtual engine::Sprite coin_icon() const = 0;

    // The calls the room makes; nothing while no mission window is there.
    static void refresh_line(const std::string& name);
    static void refresh_achievements();
};
