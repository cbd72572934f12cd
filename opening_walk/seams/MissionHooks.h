#pragma once
// What the walk uses of the daily missions (mission) until the account code brings them: a dig counts
// down the pet's mission when its kind is "takeawalk". The stand-in does that on the mission keys
// themselves ("Dog_mission", "Dog_mission_num" and the cat's twins), never below 0.
#include <functional>
#include <string>

#include "core/EncryptedPlayerPrefs.h"

struct MissionHooks {
    static inline std::function<void(const std::string& pet)> count_walk = [](const std::string& pet) {
        const std::string prefix = pet == "dog" ? "Dog_mission" : "Cat_mission";
        if (EncryptedPlayerPrefs::GetString(prefix) != "takeawalk") return;
        int left = EncryptedPlayerPrefs::GetInt(prefix + "_num");
        EncryptedPlayerPrefs::SetInt(prefix + "_num", left > 0 ? left - 1 : 0);
    };
};
