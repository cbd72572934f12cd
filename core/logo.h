#pragma once
// logo: the boot scene's component and the home of the player profile. Every persistent value of the
// player is a static of logo, read and written through the integrity-tagged store: the scalar values
// (ProfileScalars.h) read like plain values,
//     logo::coin = logo::coin - price;
//     if (logo::pet == "cat" && logo::sound) ...
// and the lists (ProfileLists.h) are arrays changed in place and then stored whole,
//     logo::wall[index] = "buy";
//     logo::wall_set();
#include <string>

#include "core/ProfileLists.h"
#include "core/ProfileScalars.h"

class logo : public ProfileScalars, public ProfileLists {
public:
    // Statics of the run, not stored.
    // The system language's English name ("Korean", "Japanese", "English", "Thai", ...), taken by the boot.
    static inline std::string language;
    // The highest household level.
    static constexpr int max_level = 42;
    // Mini-game and race results since the last interstitial; 0 at every boot.
    static inline int game_play_num = 0;
    // Set when the boot wrote the first-run defaults; the home room's help clears it.
    static inline bool help_status = false;
};
