#pragma once
// The pets' need ticks keep one beat. While an activity lasts, its pet's four needs change by the
// activity's rates once a second; the ticks of both pets fall on the same frames, and the changes of one
// beat reach the store together, in one commit.
//
// A tick's first change is made at once, where its activity starts. Its later ones fall on the beat:
// a second apart, counted from the first tick that started while no other ran; a tick started again on
// a beat that has just changed its pet makes no first change of its own. A tick ends at the first
// beat at which its pet's status is no longer the one it was started for, or when its routine ends.
#include <cstdint>
#include <string>

#include "engine/routine/Routine.h"
#include "pets/PetKind.h"

class Pet;

struct NeedRates {
    float energy = 0, hungry = 0, feel = 0, dirty = 0;
};

namespace need_beat {

// The change of one tick, each need kept within 0 to 1.
void change(PetKind pet, const NeedRates& rates);
// A new tick's first change, unless the beat of this very frame has changed the pet already.
void first_change(const Pet& pet, const NeedRates& rates);
// Joins the tick that `routine` runs for `pet` at `status`, whose first change was made now.
void join(Pet& pet, engine::RoutineHandle routine, const NeedRates& rates, std::string status);
// Seconds until the next beat.
double until_next();
// Makes the beat's changes of every tick still on, once a beat whichever tick reaches it first.
void beat();

}  // namespace need_beat
