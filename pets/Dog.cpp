/*
 * Plays the dog's idles, reactions and actions as routines over sprite frames, pairing frames with
 * overlay indexes for what the dog wears. An action usually sets the status, moves the dog to its
 * spot, plays its frames and closes with end_action, which may be given a key to pay. The sit and
 * lie idles loop until they are stopped, while eating and sleeping loop until a need in logo is
 * full or the food is gone. Status and needs live in the profile, so the routines and the need
 * ticks started through profile() work on the same values.
 */
#include "pets/Dog.h"

#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "pets/PetArt.h"
#include "pets/cat.h"

using engine::Routine;

void Dog::awake() {
    dog_scrip = this;
    Pet::awake();
}

void Dog::start() {
    start_in_room();
    set_up_tricks();
}

void Dog::on_destroy() {
    // Cleared only while it still points here, so a dog that has already taken over dog_scrip is
    // kept.
    if (dog_scrip == this) dog_scrip = nullptr;
}

// The ball back on its saved place, keeping its depth.
void Dog::put_ball_back() {
    if (!ball) return;
    engine::Vec2 at = saved_place(RoomObject::ball);
    ball->set_local_position({at.x, at.y, ball->local_position().z});
}

std::string Dog::other_status() const { return cat::cat_status; }
bool Dog::other_adopted() const { return logo::cat_first == 1; }
engine::Sprite Dog::bath_frame() const { return pet_frame("star_sprite", 0); }

Routine Dog::idle_choice() {
    // The upper end is not drawn: 51 to 99 is 49 chances in 100 to sit, the other 51 are to lie.
    return engine::game_random().range_int(0, 100) >= 51 ? sit_ani() : laying_ani();
}

// Idles ---------------------------------------------------------------------------

Routine Dog::sit_ani() {
    begin_idle();
    std::vector<Step> steps;
    for (int frame = 0; frame <= 11; ++frame) {
        bool raised = frame == 2 || frame == 3 || frame == 8 || frame == 9;
        steps.emplace_back(frame, raised ? 1 : 0);
    }
    for (;;) {
        co_await frames("dog_sit_sprite", "sitdown", steps, 0.1);
    }
}

Routine Dog::laying_ani() {
    begin_idle();
    // Frames 0 to 3 have their own overlay, frame 7 has overlay 4, and 4, 5, 6 and 8 reuse overlay
    // 3.
    auto overlay_of = [](int frame) { return frame <= 3 ? frame : frame == 7 ? 4 : 3; };
    auto lying = [&](int first) {
        std::vector<Step> steps;
        for (int frame = first; frame <= 8; ++frame) steps.emplace_back(frame, overlay_of(frame));
        return steps;
    };
    co_await frames("dog_dog_laying", "laying", lying(0), 0.2);
    for (;;) {
        const std::vector<Step> hold{Step(3, 3)};
        co_await frames("dog_dog_laying", "laying", hold, 1.0);
        const std::vector<Step> breath{Step(8, {3, keep, keep})};
        co_await frames("dog_dog_laying", "laying", breath, 0.5);
        // 30 chances in 100 (0 to 29) to replay the movement from frame 3 after the 1.5 seconds of
        // hold and breath.
        if (engine::game_random().range_int(0, 100) <= 29) {
            co_await frames("dog_dog_laying", "laying", lying(3), 0.2);
        }
    }
}

// Reactions -----------------------------------------------------------------------

Routine Dog::angry_ani(int mode) {
    set_status("basic");
    logo::feel -= 0.05f;
    play_pet_sound(mode == 0 ? little_angry_sound : very_angry_sound, "sound", 1.0f);
    std::vector<Step> steps;
    for (int frame = mode == 0 ? 0 : 6; frame <= (mode == 0 ? 5 : 9); ++frame)
        steps.emplace_back(frame, frame % 2);
    co_await frames("dog_angry_sprite", "angry", steps, 0.15);
    end_action();
}

Routine Dog::happy_ani() {
    set_status("basic");
    sort_room();
    // Shown frame by frame rather than through frames(), so that each sound starts with its own
    // picture.
    for (int frame = 0; frame <= 6; ++frame) {
        Step step(frame, frame % 2);
        if (frame == 5) step = Step(frame, keep);
        if (frame == 6) step = Step(frame, {1, keep, keep});
        show("dog_happy_sprite", "happy", step);
        if (frame == 1 || frame == 3) play_pet_sound(breathing_sound, "sound", 0.5f);
        if (frame == 5) play_pet_sound(happy_sound, "sound", 0.6f);
        co_await engine::seconds(0.15);
    }
    const std::vector<Step> panting{Step(5, keep), Step(6, keep)};
    co_await frames("dog_happy_sprite", "happy", panting, 0.15);
    end_action();
}

// Actions -------------------------------------------------------------------------

Routine Dog::eat_ani() {
    set_status("eat");
    place_at(bowl_food_space);
    place_behind(RoomObject::bowl);
    co_await frames("dog_eat_sprite", "eating", run(0, 2), 0.2);
    play_pet_sound(eating, "sound", 1.0f, true);
    for (;;) {
        // Tested before each round, so a dog already full takes no bite. A last bite that both
        // fills the dog and empties the bowl leaves through the food test below, which comes
        // first.
        if (logo::hungry >= 1.0f) {
            stop_sound_named("dog_eating");
            end_action("eat_after");
            co_return;
        }
        const std::vector<Step> bite = run(3, 9, {3, 4, 5, 4, 5, 4, 5});
        co_await frames("dog_eat_sprite", "eating", bite, 0.2);
        start_routine(profile(status()));
        co_await engine::seconds(0.1);
        if (logo::food_amount <= 0) {
            stop_sound_named("dog_eating");
            logo::food_amount = 0;
            if (food_img) food_img->set_active(false);
            end_action();
            // Paid once the dog idles again: its stop of the need tick ends the tick the idle began.
            start_routine(profile("eat_after"));
            co_return;
        }
    }
}

Routine Dog::sleep_ani(std::string mode) {
    place_at(sleep_space);
    place_in_front(RoomObject::dog_cushion);
    night_rule();
    set_status("sleep");
    start_routine(profile(status()));
    co_await engine::seconds(0.1);
    // At start-up the dog is already asleep, so mode "sleep" skips the 0.78 second turn.
    if (mode != "sleep") {
        co_await frames("dog_sleep_turn_sprite", "sleeping_turn", run(0, 5), 0.13);
    }
    play_pet_sound(sleeping, "sound", 1.0f, true);
    std::vector<Step> breath;
    for (int frame = 0; frame <= 5; ++frame) breath.emplace_back(frame, frame % 2);
    // Energy is read between whole breaths of six frames, 3 seconds, so the dog can sleep on that
    // long after it is rested.
    while (logo::energy < 1.0f) {
        co_await frames("dog_sleep_sprite", "sleeping", breath, 0.5);
    }
    // Held in `move`, so the dog still counts as busy while it stretches: training refuses a press
    // as long as `move` is set.
    move = start_routine(stretching_ani());
}

Routine Dog::stretching_ani() {
    set_status("stretching");
    day_rule();
    std::vector<Step> steps;
    for (int frame = 0; frame <= 14; ++frame) {
        int overlay = frame <= 3 ? frame : frame <= 8 ? 3 : frame <= 10 ? frame - 5 : frame % 2 == 1 ? 6 : 7;
        steps.emplace_back(frame, overlay);
    }
    co_await frames("dog_stretching_sprite", "stretching", steps, 0.2);
    co_await engine::seconds(0.2);
    end_action();
}

Routine Dog::ball_ani() {
    set_status("ball");
    place_behind(ball);
    place_at(ball_space);
    // Each pass lasts 1.4 seconds and the roll beside it about 0.6, so the roll is over before
    // put_ball_back returns the ball for the next pass.
    for (int pass = 0; pass < 2; ++pass) {
        play_pet_sound(playing, "sound", 1.0f);
        put_ball_back();
        start_routine(move_ball_ani());
        co_await frames("dog_ball_sprite", "playing_ball", run(0, 3), 0.2);
        co_await frames("dog_ball_sprite", "playing_ball", run(2, 3), 0.3);
    }
    put_ball_back();
    end_action(status());
}

Routine Dog::move_ball_ani() {
    co_await engine::seconds(0.3);
    if (!ball) co_return;
    const engine::Vec2 saved = saved_place(RoomObject::ball);
    const engine::Vec3 target{saved.x - 30, saved.y, ball->local_position().z};
    for (;;) {
        engine::Vec3 at = ball->local_position();
        engine::Vec3 rest = target - at;
        float distance = std::sqrt(rest.x * rest.x + rest.y * rest.y + rest.z * rest.z);
        if (distance * distance < 1e-10f) co_return;
        // Ten units a step, so the 30 units take three steps. Landing on the target from 10 or
        // less keeps a short remainder from being overshot.
        ball->set_local_position(distance <= 10 ? target : at + rest * (10 / distance));
        co_await engine::seconds(0.09);
    }
}

Routine Dog::bbok_ani() {
    set_status("bbok");
    place_at(bbok_space);
    place_behind(RoomObject::squeaky_toy);
    co_await frames("dog_bbok_sprite", "toy", run(0, 4), 0.1);
    for (int pass = 0; pass < 3; ++pass) {
        play_pet_sound(bbokbbok_sound, "sound", 1.0f);
        co_await frames("dog_bbok_sprite", "toy", run(6, 9), 0.3);
    }
    end_action(status());
}

Routine Dog::poo_ani(int k) {
    set_status("poo");
    place_at(toilet_space[static_cast<size_t>(k)]);
    place_in_front(RoomObject::dog_toilet);
    const std::vector<Step> squat = run(0, 5, {0, 1, 1, 1, 0, 0});
    co_await frames("dog_poo_sprite", "poo", squat, 0.3);
    // Marked only after the 1.8 second squat, so a routine stopped earlier leaves nothing behind.
    // k must be a valid index for toilet_space, poo_ and poo alike.
    logo::poo_[static_cast<size_t>(k)] = true;
    logo::poo_set();
    if (poo[static_cast<size_t>(k)]) poo[static_cast<size_t>(k)]->set_active(true);
    end_action(status());
}

Routine Dog::biscuit_ani(engine::GameObject& treat) {
    set_status("biscuit");
    // The treat flies beside the eating frames; the crunch comes with frame 4, 0.6 seconds in.
    start_routine(throw_biscuit_ani(treat));
    for (int frame = 0; frame <= 6; ++frame) {
        show("dog_biscuit_sprite", "snack", Step(frame, frame));
        if (frame == 4) play_pet_sound(crunch, "sound", 1.0f);
        co_await engine::seconds(0.15);
    }
    for (int pass = 0; pass < 3; ++pass) {
        co_await frames("dog_biscuit_sprite", "snack", run(5, 6), 0.15);
    }
    end_action("biscuit");
    restart_main();
}

Routine Dog::throw_biscuit_ani(engine::GameObject& treat) { return treat_flight(treat); }

Routine Dog::shower_ani() {
    // No status is set here, unlike in the actions above. The shower is paid at the start, and the
    // worn overlays come back only after the frames, which leave them untouched.
    start_routine(profile("shower"));
    play_pet_sound(after_shower, "sound", 1.0f);
    std::vector<Step> steps;
    for (int frame : {0, 1, 2, 3, 2, 3, 2, 3, 1, 0}) steps.emplace_back(frame, keep);
    co_await frames("dog_shower_ani_sprite", "", steps, 0.1);
    show_worn_overlays();
    basic_set();
    restart_main();
}
