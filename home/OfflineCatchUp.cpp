/*
 * Applies the time away directly to the profile values in logo, which PetProfile exposes as
 * references, so even a const profile can be written through. The minutes drive everything:
 * feed_from_bowl and age turn them into portions and whole steps of loss or rest, and each result
 * is clamped to 0 to 1. The last two methods repair stored item states and do not depend on time.
 */
#include "home/OfflineCatchUp.h"

#include <algorithm>

#include "core/File_Load.h"
#include "core/logo.h"
#include "home/PetProfile.h"

namespace {

float unit(float value) { return std::clamp(value, 0.0f, 1.0f); }

bool pet_wants_food(const PetProfile& pet) { return pet.owned() && pet.hungry < 1.0f; }

float food_strength(int food) {
    // An unknown food gives strength 0; feeding still ends then, because every round empties the
    // bowl by 10.
    if (food < 0 || food >= static_cast<int>(File_Load::food_num.size())) return 0;
    return File_Load::food_num[static_cast<size_t>(food)];
}

// The cushion in use: the last "select" among the catalog's cushions, the first one when none is.
size_t selected_cushion(const PetProfile& pet) {
    size_t found = 0;
    for (size_t i = 0; i < pet.cousion.size(); ++i) {
        if (pet.cousion[i] == "select") found = i;
    }
    return found;
}

}  // namespace

int OfflineCatchUp::minutes_away(const engine::DateTime& now) {
    // The stored time has no finer unit than the second; now is taken to the second as well.
    auto last = engine::DateTime::parse(std::string(logo::last_time));
    if (!last) {
        logo::last_time = now.to_text();
        return 0;
    }
    int64_t seconds = now.seconds_since(*last);
    if (seconds <= 0) return 0;
    // Part minutes are dropped, so 119 seconds give 1. The cap is applied in 64 bits, before the
    // cast, to keep the result within an int.
    return static_cast<int>(std::min<int64_t>(seconds / 60, 1'000'000'000));
}

void OfflineCatchUp::feed_from_bowl(int minutes, const std::string& scene) {
    if (minutes < 30 || scene == "multi") return;
    const PetProfile& dog = PetProfile::dog();
    const PetProfile& cat = PetProfile::cat();
    while (logo::food_amount > 0 && (pet_wants_food(dog) || pet_wants_food(cat))) {
        // One portion feeds both pets at once. With a strength of 0.4, a pet at 0.3 goes to 0.7
        // and then to 1, which costs the bowl 20.
        logo::food_amount -= 10;
        float portion = food_strength(logo::food_choice);
        for (const PetProfile* pet : {&dog, &cat}) {
            if (pet_wants_food(*pet)) pet->hungry = unit(pet->hungry + portion);
        }
    }
}

// Makes at most one poo, in the first free slot below first_slots; when those are all taken,
// hunger stays as it is too.
void OfflineCatchUp::make_poo(const PetProfile& pet, int first_slots) {
    for (int slot = 0; slot < first_slots; ++slot) {
        if (pet.poo[static_cast<size_t>(slot)]) continue;
        pet.poo[static_cast<size_t>(slot)] = true;
        pet.poo_set();
        pet.hungry = unit(pet.hungry - 0.05f);
        return;
    }
}

void OfflineCatchUp::age(const PetProfile& pet, int minutes, const std::string& scene,
                         engine::Random& random) {
    if (scene == "multi" || scene == "walk") return;
    // Integer division comes first, so only full steps count: 125 minutes give h = 12 * 0.01 =
    // 0.12 and c = 6 * 0.01 = 0.06.
    float h = static_cast<float>(minutes / 10) * 0.01f;
    float c = static_cast<float>(minutes / 20) * 0.01f;
    pet.hungry = unit(pet.hungry - h);
    if (minutes >= 30) {
        // One draw decides all three tests, so they add up. After 200 minutes, 80 passes the first
        // two and 97 passes all three, filling up to three empty slots.
        int r = random.range_int(0, 100);
        if (r > 50) make_poo(pet, 1);
        if (minutes >= 120 && r > 75) make_poo(pet, 2);
        if (minutes >= 180 && r > 95) make_poo(pet, 3);
    }
    pet.feel = unit(pet.feel - h);
    pet.dirty = unit(pet.dirty - c);
    // Rest counts in full steps of 7 minutes: 20 minutes make 2 steps, so a cushion of strength
    // 0.01 gives 0.2.
    float rest = pet.cousion_num[selected_cushion(pet)] * 10.0f * static_cast<float>(minutes / 7);
    pet.energy = unit(pet.energy + rest);
}

void OfflineCatchUp::fix_scratcher() {
    if (logo::scratcher[0] != "not_buy") return;
    logo::scratcher[0] = "select";
    logo::scratcher_set();
}

void OfflineCatchUp::refund_retired_items() {
    // The flag makes the refund happen once; without it coins would be added on every call.
    if (logo::update) return;
    auto owned = [](const std::string& state) { return state != "not_buy" ? 1 : 0; };
    int big = owned(logo::cousion[14]) + owned(logo::toilet[14]) + owned(logo::cat_cousion[14]) +
              owned(logo::cat_toilet[14]);
    int small = owned(logo::bbok[8]) + owned(logo::toy[8]) + owned(logo::scratcher[8]);
    // Two big items and one small one pay 2 * 30000 + 15000 = 75000.
    logo::coin += big * 30000 + small * 15000;
    logo::update = true;
}
