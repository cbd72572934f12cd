#include "pets/NeedBeat.h"

#include <algorithm>
#include <vector>

#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/prefs/KillSafeCommits.h"
#include "pets/Pet.h"
#include "pets/PetNeeds.h"

namespace need_beat {

namespace {

constexpr int64_t second_us = 1'000'000;

struct Tick {
    Pet* pet;
    engine::RoutineHandle routine;
    NeedRates rates;
    std::string status;
    int64_t joined_us;
};

struct Beat {
    std::vector<Tick> ticks;
    int64_t first_us = 0;             // where the beat is counted from
    int64_t last_us = -1;             // the beat made last
    std::vector<const Pet*> changed;  // the pets that beat changed
};

Beat& the_beat() {
    static Beat beat;
    return beat;
}

// A routine that ended, was stopped or went with its engine.
bool ended(const Tick& t) { return !t.routine.running() || !t.routine.state()->task; }

int64_t now_us() { return engine::Engine::current().clock().scaled_us(); }

}  // namespace

void change(PetKind pet, const NeedRates& rates) {
    PetNeeds needs = PetNeeds::of(pet);
    // A need kept at a bound (a pet left alone soon has some at 0 or 1) is written only when it moves.
    auto tick = [](ProfileFloat& need, float rate) {
        float value = static_cast<float>(need + rate);
        if (value > 1.0f) value = 1.0f;
        if (value < 0.0f) value = 0.0f;
        need.set_if_changed(value);
    };
    tick(needs.energy, rates.energy);
    tick(needs.hungry, rates.hungry);
    tick(needs.feel, rates.feel);
    tick(needs.dirty, rates.dirty);
}

void first_change(const Pet& pet, const NeedRates& rates) {
    const Beat& beat = the_beat();
    // A tick started again on a beat that has just changed its pet: that change was this second's.
    if (beat.last_us == now_us() &&
        std::find(beat.changed.begin(), beat.changed.end(), &pet) != beat.changed.end())
        return;
    change(pet.kind(), rates);
}

void join(Pet& pet, engine::RoutineHandle routine, const NeedRates& rates, std::string status) {
    Beat& beat = the_beat();
    std::erase_if(beat.ticks, ended);
    const int64_t now = now_us();
    if (beat.ticks.empty()) {
        beat.first_us = now;
        beat.last_us = -1;
        beat.changed.clear();
    }
    beat.ticks.push_back({&pet, std::move(routine), rates, std::move(status), now});
}

double until_next() {
    const Beat& beat = the_beat();
    const int64_t now = now_us();
    const int64_t passed = now - beat.first_us;
    const int64_t next = beat.first_us + (passed / second_us + 1) * second_us;
    return static_cast<double>(next - now) / 1e6;
}

void beat() {
    Beat& beat = the_beat();
    const int64_t now = now_us();
    // Only a tick on the beat makes it: one left waiting from before the beat began again is off it.
    const bool on_beat = now > beat.first_us && (now - beat.first_us) % second_us == 0;
    if (!on_beat || beat.last_us == now) return;
    beat.last_us = now;
    beat.changed.clear();
    // A tick that ended, or whose pet's status moved on, changes nothing from here.
    std::erase_if(beat.ticks, [](const Tick& t) { return ended(t) || t.pet->status() != t.status; });
    // A beat lost to a power cut costs nothing: the next start catches the needs up from the last time.
    const engine::KillSafeCommits kill_safe;
    logo::transaction([&] {
        for (const Tick& t : beat.ticks) {
            if (t.joined_us == now) continue;
            change(t.pet->kind(), t.rates);
            beat.changed.push_back(t.pet);
        }
    });
}

}  // namespace need_beat
