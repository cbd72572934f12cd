// The reward sequence, the need tick and the household level of Pet.
#include <optional>
#include <string>

#include "core/BoundedSum.h"
#include "core/File_Load.h"
#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/prefs/KillSafeCommits.h"
#include "engine/ui/Image.h"
#include "pets/Dog.h"
#include "pets/MissionCount.h"
#include "pets/NeedBeat.h"
#include "pets/Pet.h"
#include "pets/PetNeeds.h"
#include "pets/PetRoom.h"
#include "pets/RewardTable.h"
#include "pets/cat.h"

using engine::Routine;

namespace {

// An index outside the table reads as 0, so a choice that names no entry adds nothing to a need.
template <size_t N>
float entry(const std::array<float, N>& table, int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? table[static_cast<size_t>(index)] : 0.0f;
}

float strength(Strength source, PetKind pet) {
    bool dog = pet == PetKind::dog;
    switch (source) {
        case Strength::none:
            return 0;
        case Strength::food:
            return entry(File_Load::food_num, logo::food_choice);
        case Strength::treat:
            return entry(File_Load::biscuit_num, logo::biscuit_choice);
        case Strength::toy:
            return entry(File_Load::toy_num, dog ? Dog::ball_num : cat::ball_num);
        case Strength::scratcher:
            return entry(File_Load::scratcher_num, cat::scratcher_num);
        case Strength::squeaky_toy:
            return entry(File_Load::bokbok_num, Dog::bbok_num);
        case Strength::toilet:
            return dog ? entry(File_Load::toilet_num, Dog::toilet_num)
                       : entry(File_Load::cat_toilet_num, cat::toilet_num);
    }
    return 0;
}

ProfileFloat& need_value(PetNeeds& needs, Need need) {
    switch (need) {
        case Need::hunger:
            return needs.hungry;
        case Need::energy:
            return needs.energy;
        case Need::feel:
            return needs.feel;
        case Need::cleanliness:
            return needs.dirty;
    }
    return needs.hungry;
}

void apply(const NeedChange& change, PetKind pet) {
    PetNeeds needs = PetNeeds::of(pet);
    ProfileFloat& value = need_value(needs, change.need);
    float delta =
        change.strength == Strength::none ? change.amount : change.amount * strength(change.strength, pet);
    value = value + delta;
    if (delta > 0 && value > 1.0f) value = 1.0f;
    if (delta < 0 && value < 0.0f) value = 0.0f;
}

// The index is not checked here, so callers must keep out the -1 of a row without a counter.
void raise_counter(int counter) {
    add_bounded(logo::achievement_num[static_cast<size_t>(counter)], 1);
    logo::achievement_set();
}

// A level outside the table gives 0, which level_check draws as an empty bar instead of dividing
// by it.
int threshold(int level) {
    return level >= 0 && static_cast<size_t>(level) < File_Load::exp.size()
               ? File_Load::exp[static_cast<size_t>(level)]
               : 0;
}

// A row that pays, counts and uses up nothing: its change is the needs' alone.
bool changes_only_needs(const RewardRow& row) {
    return row.hearts == Hearts::none && row.counter < 0 && row.mission.empty() && row.changes.empty();
}

// Must stay the same test as in level_check: profile asks it beforehand, so that a call about to
// raise the level is not committed as a mere need tick.
bool level_up_due() { return logo::level < logo::max_level && logo::exp >= threshold(logo::level); }

}  // namespace

// Pays the row of the finished action inside one transaction and only then plays the hearts, which
// take time. A key without a row skips the payment but still reaches level_check.
Routine Pet::profile(std::string status_) {
    const PetKind pet = kind();
    const RewardRow* row = reward_row(status_, pet);
    int hearts = 0;
    double heart_wait = 0.2;
    // The reward's experience, counters and needs are one change. One that only starts a need tick
    // (an idle, a sleep) pays nothing a power cut could take back: it need only outlive a kill.
    std::optional<engine::KillSafeCommits> kill_safe;
    // Of the table's rows only "basic" and "sleep" pass this test.
    if (row && changes_only_needs(*row) && !level_up_due()) kill_safe.emplace();
    logo::transaction([&] {
        if (row) {
            if (row->counter_first) raise_counter(row->counter);
            // Both stop and restart end the running tick here; the restarting rows begin their new
            // one further down, so two ticks never overlap through this path.
            if (row->tick != TickEffect::keep && file) file.stop();
            if (!row->mission.empty()) count_down_mission(pet, row->mission);
            // At the top level hearts stays 0, so neither experience is added nor a heart shown.
            if (row->hearts != Hearts::none && logo::level < logo::max_level) {
                // One heart is shown per point of experience. A mission pays 10 at 0.1 seconds
                // each, so its hearts take about one second.
                hearts = row->hearts == Hearts::mission ? 10 : static_cast<int>(logo::exp_num);
                if (row->hearts == Hearts::mission) heart_wait = 0.1;
                logo::exp += hearts;
            }
            if (!row->counter_first && row->counter >= 0) raise_counter(row->counter);
            paid(status_);
            for (const NeedChange& change : row->changes) apply(change, pet);
            if (status_ == "eat") {
                // A portion takes 10 and stops at 0, so 5 left becomes 0. The picture never drops
                // below a quarter here: 40 left fills 0.4, 10 left still 0.25.
                logo::food_amount = std::max(logo::food_amount - 10, 0);
                if (PetRoom::current)
                    PetRoom::current->set_bowl_fill(std::max(logo::food_amount * 0.01f, 0.25f));
            } else if (status_ == "basic") {
                start_need_tick({-0.0001f, -0.0005f, -0.0005f, 0}, "basic");
            } else if (status_ == "sleep") {
                float rest = pet == PetKind::dog ? entry(File_Load::cousion_num, Dog::cousion_num)
                                                 : entry(File_Load::cat_cousion_num, cat::cousion_num);
                // Sleeping puts the entry of the pet's cushion where idling has its first rate,
                // -0.0001.
                start_need_tick({rest, -0.001f, -0.001f, 0}, "sleep");
            } else if (status_ == "eat_after") {
                stop_sound_named(eating.name());
            }
        }
        // Called within the transaction, so that the experience paid above and the level it leads
        // to are one change.
        level_check();
    });
    // Ended by hand, since the object would otherwise live on until this coroutine finishes.
    kill_safe.reset();

    // The hearts only show what has been paid.
    for (int i = 0; i < hearts; ++i) {
        if (PetRoom::current) {
            // With no free heart in the pool nothing is shown, but the wait below still runs and
            // the rhythm holds.
            if (engine::GameObject* heart = PetRoom::current->take_heart()) {
                heart->set_position(game_object().position());
                heart->set_active(true);
            }
        }
        co_await engine::seconds(heart_wait);
    }
}

// The status is compared before the first change and again after each beat, so a tick begun for
// "sleep" ends by itself once the pet does something else, even when nobody stops file.
Routine Pet::profile_ani(NeedRates rates, std::string status_) {
    if (status() != status_) co_return;
    need_beat::first_change(*this, rates);
    for (;;) {
        co_await engine::seconds(need_beat::until_next());
        need_beat::beat();
        if (status() != status_) co_return;
    }
}

// Keeps the routine in file, where profile finds it to stop it. The status is copied into the
// routine first and moved only in the last call; the other way round the routine would compare
// against a moved-from text.
void Pet::start_need_tick(NeedRates rates, std::string status_) {
    file = start_lasting_routine(profile_ani(rates, status_));
    need_beat::join(*this, file, rates, std::move(status_));
}

void Pet::level_check() {
    int level = logo::level;
    // Raises one level per call and drops the surplus: with a threshold of 50, an exp of 53 gives
    // the next level at exp 0, not 3.
    if (level < logo::max_level && logo::exp >= threshold(level)) {
        logo::level = level + 1;
        if (PetRoom::current) PetRoom::current->show_coin_bonus(std::to_string(level + 1) + "%");
        if (logo::level >= logo::max_level) logo::level = logo::max_level;
        logo::exp = 0;
        if (logo::level == 5 && PetRoom::current) PetRoom::current->show_review();
        start_routine(levelup_ani());
    }
    if (!PetRoom::current) return;
    // Read again, as the level may just have risen.
    level = logo::level;
    if (level >= logo::max_level) {
        PetRoom::current->show_level("MAX", 1.0f);
    } else {
        int need = threshold(level);
        // The fill is the share of the threshold reached: exp 20 of 50 gives 0.4.
        PetRoom::current->show_level(std::to_string(level), need > 0 ? (1.0f / need) * logo::exp : 0.0f);
    }
}

Routine Pet::levelup_ani() {
    // Counter 0 is set to the level, not raised by one. Both values are written before the image
    // check, so a pet without a level_up image still records them.
    logo::achievement_num[0] = logo::level;
    logo::temp_level = logo::level;
    if (!level_up) co_return;
    level_up->set_local_position({0, 70, 0});
    level_up->set_active(true);
    // Six steps of 5, one per frame, lift the image from 70 to 100.
    for (int raise = 0; raise < 6; ++raise) {
        level_up->set_local_position({0, level_up->local_position().y + 5, 0});
        co_await engine::next_frame();
    }
    play_pet_sound(levelup_sound, "sound", 1.0f);
    level_up->set_active(false);
    for (int blink = 0; blink < 3; ++blink) {
        co_await engine::seconds(0.1);
        level_up->set_active(true);
        co_await engine::seconds(0.1);
        level_up->set_active(false);
    }
}
