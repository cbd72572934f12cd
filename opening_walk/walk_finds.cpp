/*
 * Turns one dig into profile changes: pay_dig settles experience, mission and needs, draw_find
 * pays each find as it is drawn, and count_dig moves the achievement. The functions share no state
 * but the profile values in logo, and the caller's Random decides the finds.
 */
#include "opening_walk/walk_finds.h"

#include <algorithm>

#include "core/BoundedSum.h"
#include "core/File_Load.h"
#include "core/credit_coins.h"
#include "core/logo.h"
#include "core/seams/Missions.h"

namespace walk_finds {

namespace {

constexpr int coin_find = 100;
constexpr int ruby_find = 1;
constexpr int digs_counter = 5;

// Clamped to 0..1, so a need of 0.95 raised by 0.1 ends at 1.
void change_need(ProfileFloat& need, float delta) { need = std::clamp(need + delta, 0.0f, 1.0f); }

}  // namespace

void pay_dig(bool dog, float energy_cost) {
    logo::transaction([&] {
        const int per_action = logo::exp_num;
        logo::exp += per_action;
        Missions::count_down(dog ? "dog" : "cat", "takeawalk");
        change_need(dog ? logo::feel : logo::cat_feel, 0.1f);
        change_need(dog ? logo::hungry : logo::cat_hungry, -0.05f);
        change_need(dog ? logo::dirty : logo::cat_dirty, -0.15f);
        change_need(dog ? logo::energy : logo::cat_energy, -energy_cost);
        const int level = logo::level;
        if (level < logo::max_level) {
            // The second award comes before the test, so exp has grown by twice per_action; what
            // exceeds the need is dropped with the reset to 0.
            logo::exp += per_action;
            if (logo::exp >= File_Load::exp[static_cast<size_t>(level)]) {
                logo::level = std::min(level + 1, logo::max_level);
                logo::exp = 0;
            }
        }
    });
}

int finds_of_dig(engine::Random& random) { return random.range_int(1, 5); }

Find draw_find(engine::Random& random) {
    if (random.range_int(0, 100) < 80) {
        credit_coins(coin_find);
        return Find::coin;
    }
    logo::ruby += ruby_find;
    return Find::ruby;
}

void count_dig() {
    add_bounded(logo::achievement_num[digs_counter], 1);
    logo::achievement_set();
}

}  // namespace walk_finds
