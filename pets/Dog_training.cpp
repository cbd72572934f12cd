// The dog's four tricks: sit down, give a paw, lie down and bark, learned in that order.
#include <array>
#include <cmath>
#include <string_view>

#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "pets/Dog.h"
#include "pets/PetMessage.h"

using engine::Routine;

namespace {

// Button name and step divisor of each trick; a success adds 1 / (divisor x (trick index + 1)).
struct Trick {
    std::string_view button;
    int divisor;
};
// Full progress takes divisor times position successes: 15, 40, 75 and 120.
constexpr std::array<Trick, 4> tricks{{{"sitdown", 15}, {"hand", 20}, {"lie", 25}, {"barking", 30}}};

int& tricks_learned() { return logo::achievement_num[7]; }

}  // namespace

// Refusals come first: a busy or showering dog, then a need at 0.1 or less, where energy is
// reported before feel and feel before hungry. An unknown button, or a trick whose predecessor is
// not full, does nothing. Only then is the idle stopped, so a refused press leaves the dog as it
// was.
void Dog::training(engine::GameObject& obj) {
    if (move || status() == "shower") {
        show_pet_message(0);
        return;
    }
    if (logo::energy <= 0.1f || logo::feel <= 0.1f || logo::hungry <= 0.1f) {
        show_pet_message(logo::energy <= 0.1f ? 4 : logo::feel <= 0.1f ? 15 : 25);
        return;
    }
    int k = 0;
    while (k < 4 && tricks[static_cast<size_t>(k)].button != obj.name()) ++k;
    if (k == 4) return;
    if (k >= 1 && logo::training[static_cast<size_t>(k - 1)] < 1.0f) return;
    stop_basic();
    // Creates the routine only when called, so a failed try never runs learn.
    auto success = [this, k] {
        switch (k) {
            case 0:
                return sitdown_ani(k);
            case 1:
                return hand_ani(k);
            case 2:
                return lie_ani(k);
            default:
                return barking_training_ani(k);
        }
    };
    // A learned trick always works, without the success sound; one still being learned works on 0
    // to 49, half the time.
    if (logo::training[static_cast<size_t>(k)] >= 1.0f) {
        move = start_routine(success());
    } else if (engine::game_random().range_int(0, 100) <= 49) {
        move = start_routine(success());
        play_pet_sound(success_sound, "sound", 1.0f);
    } else {
        move = start_routine(what_ani());
    }
}

void Dog::learn(int k) {
    set_status("training");
    auto& progress = logo::training;
    const auto index = static_cast<size_t>(k);
    // Progress counts whole successes: the share of the stored progress is rounded to a whole number of
    // successes first, so that float sums and the stored text's seven digits never cost an extra try.
    const int successes_needed = tricks[index].divisor * (k + 1);
    // "hand" needs 40: a stored 0.5 rounds to 20, one more makes 21, and 21 / 40 = 0.525 is kept.
    // A full trick stays at 1.
    const long successes = std::lround(progress[index] * static_cast<float>(successes_needed)) + 1;
    progress[index] = successes >= successes_needed
                          ? 1.0f
                          : static_cast<float>(successes) / static_cast<float>(successes_needed);
    // k <= 2 keeps index + 1 inside the four tricks. Once the next trick has progress of its own,
    // its lock is not opened again.
    if (k <= 2 && progress[index] == 1.0f && progress[index + 1] == 0.0f) start_routine(lock_ani(k + 1));
    logo::training_set();
    start_routine(profile("training_success"));
}

Routine Dog::sitdown_ani(int k) {
    learn(k);
    co_await frames("dog_sit_down_sprite", "sit_ing", run(0, 3), 0.1);
    co_await engine::seconds(0.2);
    end_trick();
}

Routine Dog::hand_ani(int k) {
    learn(k);
    co_await frames("dog_hand_sprite", "hand", run(0, 3), 0.1);
    co_await engine::seconds(0.3);
    co_await frames("dog_hand_sprite", "hand", run(4, 5), 0.1);
    end_trick();
}

Routine Dog::lie_ani(int k) {
    learn(k);
    co_await frames("dog_dog_laying", "laying", run(0, 3), 0.1);
    co_await engine::seconds(0.3);
    end_trick();
}

Routine Dog::barking_training_ani(int k) {
    learn(k);
    // The clothes follow each bark; neck and hat keep the open mouth from the second frame on.
    for (int frame = 0; frame <= 4; ++frame) {
        int worn = frame == 0 ? 0 : 1;
        show("dog_barking_sprite", "barking", Step(frame, {frame % 2, worn, worn}));
        if (frame == 1 || frame == 3) play_pet_sound(barking_sound, "sound", 1.0f);
        co_await engine::seconds(0.15);
    }
    end_trick();
}

Routine Dog::what_ani() {
    set_status("training");
    // learn is not called, so progress stays as it was; the key "training_fail" is the one for
    // which paid plays the curious sound.
    start_routine(profile("training_fail"));
    co_await frames("dog_what_sprite", "gyauttung", run(0, 3), 0.1);
    co_await engine::seconds(0.5);
    end_trick();
}

void Dog::end_trick() {
    // Emptied here because training refuses a press while `move` is set.
    move = {};
    stop_basic();
    basic = start_routine(sit_ani());
}

Routine Dog::lock_ani(int k) {
    // k is both the lock's index and the number of tricks learned before it. Raising the count
    // only from below k keeps a trick from counting twice, and doing it before the lock test
    // counts it even without a lock object.
    if (tricks_learned() < k) tricks_learned() += 1;
    play_pet_sound(lock_sound, "sound", 1.0f);
    engine::GameObject* lock = training_lock[static_cast<size_t>(k)];
    if (!lock) co_return;
    const std::array<float, 4> wiggle{10.0f, -10.0f, 10.0f, -10.0f};
    for (float angle : wiggle) {
        lock->set_local_rotation(angle);
        co_await engine::seconds(0.1);
    }
    lock->set_local_rotation(0);
    co_await engine::next_frame();
    lock->set_active(false);
}

void Dog::set_up_tricks() {
    for (size_t k = 0; k < 4; ++k) {
        if (training_fill[k]) training_fill[k]->fill_amount = logo::training[k];
    }
    if (training_lock[0]) training_lock[0]->set_active(false);
    for (int k = 1; k <= 3; ++k) {
        bool open = logo::training[static_cast<size_t>(k - 1)] >= 1.0f;
        if (training_lock[static_cast<size_t>(k)]) training_lock[static_cast<size_t>(k)]->set_active(!open);
        // Brings a lagging count up to the stored progress: with the first two tricks full and a
        // count of 0, k = 1 raises it to 1 and k = 2 to 2.
        if (open && tricks_learned() < k) tricks_learned() += 1;
    }
    // Barking has no lock after it, so learn starts no lock_ani for it and it is counted here.
    if (logo::training[3] >= 1.0f && tricks_learned() < 4) tricks_learned() += 1;
}

void Dog::paid(const std::string& key) {
    if (key == "training_success") {
        for (size_t k = 0; k < 4; ++k) {
            // The bars are redrawn from logo::training, which learn updates before it starts the
            // payment.
            if (training_fill[k]) training_fill[k]->fill_amount = logo::training[k];
        }
    } else if (key == "training_fail") {
        play_pet_sound(curious_sound, "sound", 0.5f);
    }
}
