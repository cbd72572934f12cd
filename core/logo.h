#pragma once
// logo: the boot scene's component and the home of the player profile. Every persistent value of the
// player is a static of logo, read and written through the integrity-tagged store: the scalar values
// (ProfileScalars.h) read like plain values,
//     logo::coin = logo::coin - price;
//     if (logo::pet == "cat" && logo::sound) ...
// and the lists (ProfileLists.h) are arrays changed in place and then stored whole,
//     logo::wall[index] = "buy";
//     logo::wall_set();
// A change that touches several values (a purchase and its item, a reward's coins and counters) is one
// transaction, so that a game killed in the middle keeps all of it or none:
//     logo::transaction([&] {
//         logo::coin = logo::coin - price;
//         logo::wall_set();
//     });
//
// As the boot scene's component it boots the game when its object is created:
// it takes the system language, prepares the display, repairs and moves old
// values, writes every default on the first run, chooses the next scene and
// plays the mascot pop before handing over to the loader.
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/ProfileLists.h"
#include "core/ProfileScalars.h"
#include "engine/object/Component.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class Image;
}

class logo : public engine::Component, public ProfileScalars, public ProfileLists {
  public:
    // The profile key "Update_30" shares its name with the per-frame hook,
    // which the boot does not use.
    using ProfileScalars::update;

    // Scene fields.
    engine::Image* zelo = nullptr;
    engine::Image* kofi = nullptr;
    std::array<engine::Sprite, 2> zelo_sprite;
    std::array<engine::Sprite, 5> kofi_sprite;
    std::string logo_sound = "pop";
    int apiLevel = 0;

    void awake() override;
    // The mascot pop, then the loader.
    engine::Routine finish();
    engine::Routine button_ani(engine::GameObject& btn);

    // The API level in an operating-system text ("Android OS 13 / API-33"): the
    // two characters after its first "-"; none when they are not a number.
    static std::optional<int> api_level_of(std::string_view os_text);

    // Runs work as one durable transaction of the profile's store and returns what it returns. Reads
    // inside it see its own writes; values, tags and salt indexes are written as ever. It commits when
    // work returns; an exception rolls every write back, in the store and in the store's memory (the
    // lists' arrays keep what work put in them). A transaction inside another joins the outer one.
    template <class Work>
    static auto transaction(Work&& work) {
        return engine::prefs().transaction(std::forward<Work>(work));
    }

    // Statics of the run, not stored.
    // The system language's English name ("Korean", "Japanese", "English", "Thai", ...), taken by the boot.
    static inline std::string language;
    // The highest household level.
    static constexpr int max_level = 42;
    // Mini-game and race results since the last interstitial; 0 at every boot.
    static inline int game_play_num = 0;
    // Set when the boot wrote the first-run defaults; the home room's help clears it.
    static inline bool help_status = false;

  private:
    void first_run_pass();
    static void migrate_skins();
};
