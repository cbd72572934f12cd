#pragma once
// What happened in the room while the player was away: the pets ate from the bowl, got hungry, bored and
// dirty, made their poos and rested on their cushions. The display runs it once per entry into the room,
// on the whole minutes since logo::last_time; `scene` of logo says where the player comes back from:
// after the walk the pets only eat, after the race ("multi") they do nothing at all.
//
// Every need it writes stays within 0 to 1, and a clock set back counts as no time away.
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"

struct PetProfile;

class OfflineCatchUp {
public:
    // Whole minutes from logo::last_time to now; 0 when the clock went back. An unreadable last_time is
    // replaced by now and counts 0.
    static int minutes_away(const engine::DateTime& now);

    // The owned pets eat portions of 10 from the bowl while one of them is still hungry, after 30 minutes
    // away or more, unless the player comes back from the race.
    static void feed_from_bowl(int minutes, const std::string& scene);

    // Hunger, mood and cleanliness fall, poos appear by one draw of `random`, the selected cushion gives
    // back energy; nothing after the walk or the race.
    static void age(const PetProfile& pet, int minutes, const std::string& scene, engine::Random& random);

    // The first scratcher is always the cat's own.
    static void fix_scratcher();
    // Profiles from before the big furniture rework get their seven retired items paid back, once.
    static void refund_retired_items();

private:
    static void make_poo(const PetProfile& pet, int first_slots);
};
