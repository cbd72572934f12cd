/*
 * Plays the cat's idles, reactions and actions and answers what the shared pet code asks about the
 * cat and the dog. An idle is held in basic and an action in move; while move is set or the
 * teaser-rod window is shown, the decision loop leaves the cat alone. A typical action sets its
 * status, takes its place by the furniture, draws its frames and finishes through end_action with
 * the key of its reward. The status comes first because the need tick compares itself with it.
 * Sitting and grooming pass on to the loaf, which has no end of its own.
 */
#include "pets/cat.h"

#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "pets/Dog.h"
#include "pets/PetArt.h"
#include "pets/PetRoom.h"

using engine::Routine;

void cat::awake() {
    cat_scrip = this;
    Pet::awake();
}

void cat::start() { start_in_room(); }

void cat::on_destroy() {
    // Cleared only while it still points here, so a cat destroyed late does not wipe out the
    // pointer to one that awoke after it.
    if (cat_scrip == this) cat_scrip = nullptr;
}

std::string cat::other_status() const { return Dog::dog_status; }
bool cat::other_adopted() const { return logo::dog_first == 1; }
bool cat::busy_for_decision() const { return move || teaser_shown(); }
bool cat::teaser_shown() { return PetRoom::current && PetRoom::current->fishing_window_shown(); }
engine::Sprite cat::bath_frame() const { return pet_frame("shower_sprite", 0); }

Routine cat::idle_choice() {
    // Of 100 draws 60 loaf, 15 sit and 25 groom.
    int r = engine::game_random().range_int(0, 100);
    return r < 60 ? bread_ani() : r < 75 ? sit_ani() : grooming_ani();
}

// Idles ---------------------------------------------------------------------------
// While the teaser-rod window is shown the idles end without drawing, and `basic` is cleared.

Routine cat::bread_ani() {
    begin_idle();
    show("bread_sprite", "bread", Step(0, 0));
    co_await engine::seconds(0.3);
    // loafing loops for ever, so the teaser-rod window is what ends this wait from within.
    const bool ended = co_await engine::cancel_when(teaser_shown, loafing());
    if (ended) basic = {};
}

Routine cat::loafing() {
    for (;;) {
        // Frame 1 for two seconds, frame 2 for two seconds, now and then frame 3 for ten.
        for (int frame = 1; frame <= 3; ++frame) {
            int steps = frame < 3 ? 20 : 100;
            // Frame 3 is skipped in 61 draws of 100; the break leaves only the inner loop, and the
            // loaf starts again at frame 1.
            if (frame == 3 && engine::game_random().range_int(0, 100) < 61) break;
            for (int i = 0; i < steps; ++i) {
                show("bread_sprite", "bread", Step(frame, 1));
                co_await engine::seconds(0.1);
            }
        }
    }
}

Routine cat::sit_ani() {
    begin_idle();
    for (int pass = 0; pass < 4; ++pass) {
        for (const Step& step : run(0, 4, {0, 0, 1, 2, 3})) {
            // Tested before each drawing, so an opened window stops the idle within one frame's
            // 0.3 seconds.
            if (teaser_shown()) {
                basic = {};
                co_return;
            }
            show("sit_sprite", "sitdown", step);
            co_await engine::seconds(0.3);
        }
    }
    basic = start_routine(bread_ani());
}

Routine cat::grooming_ani() {
    begin_idle();
    std::vector<Step> steps = run(0, 8);
    // Frame 0 is shown once and frames 1 to 8 four times, 33 steps or about ten seconds in all.
    for (int pass = 0; pass < 3; ++pass) {
        auto again = run(1, 8);
        steps.insert(steps.end(), again.begin(), again.end());
    }
    for (const Step& step : steps) {
        if (teaser_shown()) {
            basic = {};
            co_return;
        }
        show("grooming_sprite", "grooming", step);
        co_await engine::seconds(0.3);
    }
    basic = start_routine(bread_ani());
}

// Reactions -----------------------------------------------------------------------

Routine cat::happy_ani() {
    set_status("basic");
    co_await engine::seconds(0.1);
    play_pet_sound(happy_meow, "sound", 1.0f);
    place_at(basic_space);
    sort_room();
    bool meowed = false;
    std::vector<int> sequence{0, 1, 2, 3, 4, 5, 6, 7, 6, 7};
    for (int frame : sequence) {
        show("happy_sprite", "happy", Step(frame, 0));
        // Frame 6 comes twice in the sequence; the flag keeps the sound to the first time.
        if (frame == 6 && !meowed) {
            play_pet_sound(happy_sound, "sound", 0.6f);
            meowed = true;
        }
        co_await engine::seconds(0.15);
    }
    end_action();
}

Routine cat::angry_ani(int mode) {
    set_status("basic");
    logo::cat_feel -= 0.05f;
    if (mode == 0) {
        const std::vector<Step> hiss = run(0, 7, {0, 1, 2, 1, 3, 2, 1, 1});
        co_await frames("angry_sprite", "angry", hiss, 0.15);
    } else {
        play_pet_sound(angry, "sound", 1.0f);
        std::vector<Step> steps;
        for (int frame : {0, 1, 2, 1, 2, 1, 2}) steps.emplace_back(frame, frame);
        co_await frames("angry_more_sprite", "super_angry", steps, 0.15);
    }
    end_action();
}

// Actions -------------------------------------------------------------------------

Routine cat::eat_ani() {
    set_status("eat");
    place_at(bowl_food_space);
    place_behind(RoomObject::bowl);
    co_await frames("eat_sprite", "eating", run(0, 3), 0.2);
    play_pet_sound(eating, "sound", 1.0f, true);
    // Hunger counts upwards, 1 meaning full. A round shows two frames of half a second, then pays
    // one portion.
    while (logo::cat_hungry < 1.0f) {
        co_await frames("eat_sprite", "eating", run(4, 5), 0.5);
        start_routine(profile("eat"));
        // Leaves the payment a moment to take its portion out of the bowl before the bowl is
        // tested.
        co_await engine::seconds(0.1);
        if (logo::food_amount <= 0) {
            stop_sound_named(eating.name());
            logo::food_amount = 0;
            if (food_img) food_img->set_active(false);
            end_action();
            // Paid once the cat idles again: its stop of the need tick ends the tick the idle began.
            start_routine(profile("eat_after"));
            co_return;
        }
    }
    // A full cat ends here with food left, and end_action gets the key itself, unlike the empty
    // bowl above.
    stop_sound_named(eating.name());
    end_action("eat_after");
}

// num picks the place, the image and the saved flag alike and is not checked, so it must be 0 to
// 2, as the decision loop passes it.
Routine cat::poo_ani(int num) {
    set_status("poo");
    place_at(toilet_space[static_cast<size_t>(num)]);
    place_in_front(RoomObject::cat_toilet);
    const std::vector<Step> dig_start = run(8, 12, {1, 2, 3, 4, 5});
    co_await frames("poo_sprite", "digging", dig_start, 0.1);
    const std::vector<Step> dig_deep = run(13, 16, {6, 7, 8, 9});
    co_await frames("poo_sprite", "digging", dig_deep, 0.3);
    const std::vector<Step> dig_pause{Step(17, 7)};
    co_await frames("poo_sprite", "digging", dig_pause, 0.3);
    // Digs through frames 18 to 19, then 18 to 20. The overlay runs 8 behind the body (18 with
    // 10), and the sound comes on the even frames, three times in all.
    for (int last = 19; last <= 20; ++last) {
        for (int frame = 18; frame <= last; ++frame) {
            show("poo_sprite", "digging", Step(frame, frame - 8));
            if (frame % 2 == 0) play_pet_sound(dig, "sound", 1.0f);
            co_await engine::seconds(0.1);
        }
    }
    if (poo[static_cast<size_t>(num)]) poo[static_cast<size_t>(num)]->set_active(true);
    // Set even when there is no image to show; the decision loop reads this flag to pass over the
    // used slot.
    logo::poo_cat[static_cast<size_t>(num)] = true;
    logo::cat_poo_set();
    end_action("poo");
}

Routine cat::sleep_ani(std::string mode) {
    night_rule();
    // Must come before the profile call: the tick started there ends at once if the status is not
    // yet "sleep".
    set_status("sleep");
    start_routine(profile("sleep"));
    co_await engine::seconds(0.1);
    place_at(sleep_space);
    place_in_front(RoomObject::cat_cushion);
    // Only "start" plays the lying down; with another mode the cat is asleep from the first frame.
    if (mode == "start") {
        co_await frames("sleep_sprite", "sleeping", run(0, 2), 0.13);
    }
    while (logo::cat_energy < 1.0f) {
        co_await frames("sleep_sprite", "sleeping", run(3, 4), 0.5);
        // Energy can fill up during the second just shown. Testing it before the window lets a
        // rested cat go on to stretch even if the window has opened.
        if (logo::cat_energy >= 1.0f) break;
        if (teaser_shown()) {
            move = {};
            co_return;
        }
    }
    // Stretching takes over move, so the cat still counts as busy while it gets up.
    move = start_routine(stretching_ani());
}

Routine cat::stretching_ani() {
    set_status("stretching");
    day_rule();
    co_await frames("stretching_sprite", "stretching", run(0, 5), 0.1);
    const std::vector<Step> stretch_up = run(6, 10, {6, 7, 7, 8, 7});
    co_await frames("stretching_sprite", "stretching", stretch_up, 0.2);
    co_await engine::seconds(0.2);
    end_action();
}

Routine cat::scratcher_ani() {
    set_status("scratcher");
    place_at(scratcher_space);
    place_in_front(RoomObject::scratcher);
    play_pet_sound(scratcher_sound, "sound", 0.6f);
    co_await frames("scrat_sprite", "scratching", run(0, 6), 0.1);
    // Frames 4 to 6 repeat three times after the full run, 16 steps or about 1.6 seconds.
    for (int pass = 0; pass < 3; ++pass) {
        co_await frames("scrat_sprite", "scratching", run(4, 6), 0.1);
    }
    stop_sound_named(scratcher_sound.name());
    end_action("scratcher");
}

Routine cat::ball_ani() {
    set_status("ball");
    place_at(ball_space);
    place_behind(RoomObject::ball);
    const std::vector<Step> paw_at_ball = run(0, 7, {0, 0, 0, 0, 1, 2, 3, 4});
    co_await frames("ball_sprite", "playing", paw_at_ball, 0.2);
    const engine::Vec2 saved = saved_place(RoomObject::ball);
    const float x = saved.x, y = saved.y;
    // Moves the ball in local units and keeps its z; a cat without a ball image just plays the
    // frames.
    auto nudge = [this](float to_x, float to_y) {
        if (ball) ball->set_local_position({to_x, to_y, ball->local_position().z});
    };
    for (int pass = 0; pass < 3; ++pass) {
        show("ball_sprite", "playing", Step(8, 5));
        // The ball goes 20 to the right of its saved place and back in each pass, so the shifts do
        // not add up.
        nudge(x + 20, y);
        co_await engine::seconds(0.2);
        show("ball_sprite", "playing", Step(9, 6));
        nudge(x, y);
        co_await engine::seconds(0.2);
    }
    // Read afresh, so the ball ends at the place saved by now, even if that changed during play.
    const engine::Vec2 home = saved_place(RoomObject::ball);
    nudge(home.x, home.y);
    end_action("ball");
}

Routine cat::throw_biscuit_ani(engine::GameObject& name) { return treat_flight(name); }

void cat::treat_landed() { start_routine(biscuit_ani()); }

Routine cat::biscuit_ani() {
    set_status("biscuit");
    const std::vector<Step> meow{Step(0, 0), Step(1, 0)};
    co_await frames("biscuit_sprite", "meow", meow, 0.1);
    const std::vector<Step> chew{Step(2, 0), Step(3, 1), Step(4, 2), Step(5, 3)};
    co_await frames("biscuit_sprite", "eating", chew, 0.1);
    play_pet_sound(crunch, "sound", 1.0f);
    for (int pass = 0; pass < 4; ++pass) {
        const std::vector<Step> cookie{Step(6, 0), Step(7, 1)};
        co_await frames("biscuit_sprite", "cookie", cookie, 0.15);
    }
    end_action("biscuit");
    restart_main();
}

Routine cat::shower_ani() {
    // Paid at the start, where most actions here pay at the end.
    start_routine(profile("shower"));
    play_pet_sound(after_shower, "sound", 1.0f);
    std::vector<Step> steps = run(0, 3);
    // The body runs 0, 1, 2, 3 and then 2, 3 twice more.
    for (int pass = 0; pass < 2; ++pass) {
        for (int frame : {2, 3}) steps.emplace_back(frame, keep);
    }
    // run filled in overlay numbers for the first four steps; with keep in each slot, as with the
    // empty suffix below, show leaves the worn images alone until show_worn_overlays.
    for (Step& step : steps) step.overlay = {keep, keep, keep};
    co_await frames("shower_ani_sprite", "", steps, 0.1);
    show_worn_overlays();
    basic_set();
    restart_main();
}
