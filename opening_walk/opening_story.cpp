// The opening's story: the ride to the shelter, the two rescue stories and the office dialogue. Every
// movement is a fixed step after a fixed wait, so the step counts fix how far and how long things move.
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/ButtonPulse.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "opening_walk/opening.h"

namespace {

constexpr engine::Color white{1, 1, 1, 1};
constexpr engine::Color black{0, 0, 0, 1};

void move_by(engine::GameObject& o, float dx, float dy) {
    engine::Vec3 p = o.local_position();
    o.set_local_position({p.x + dx, p.y + dy, p.z});
}

void set_x(engine::GameObject& o, float x) {
    engine::Vec3 p = o.local_position();
    o.set_local_position({x, p.y, p.z});
}

// How long `steps` steps take when each waits `wait` seconds: a wait lasts whole frames of the engine
// clock, to the first frame at or after its end.
double stepped_seconds(int steps, double wait) {
    const double rate = engine::Engine::current().clock().frames_per_second();
    const double frames = std::max(1.0, std::ceil(wait * rate - 1e-9));
    return steps * frames / rate;
}

// A zoom: one move and one scale tween of the engine clock, linear over `length` seconds, moving the object
// by `by` (local units) and growing its x and y scale by `growth`. The handle ends with the zoom.
engine::RoutineHandle zoom(engine::GameObject& o, double length, engine::Vec2 by, float growth) {
    const engine::Vec3 p = o.local_position(), s = o.local_scale();
    engine::Tweens& tweens = engine::tweens(o);
    tweens.move({p.x + by.x, p.y + by.y, p.z}, length, engine::Ease::linear);
    return tweens.scale(engine::Vec3{s.x + growth, s.y + growth, s.z}, length, engine::Ease::linear);
}

// A move given in world units, in the units of the object's parent.
engine::Vec2 local_move(const engine::GameObject& o, engine::Vec2 world_move) {
    if (!o.parent()) return world_move;
    const engine::Vec3 k = o.parent()->lossy_scale();
    return {k.x != 0 ? world_move.x / k.x : 0, k.y != 0 ? world_move.y / k.y : 0};
}

void set_alpha(engine::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

}  // namespace

// One line is typed at a time: a line still being typed when the next one starts (the ride's first
// caption, when the arrival comes before it is done) gives way to it instead of typing into it.
void opening::type(const std::string& line, engine::Text& txt) {
    txt_ani.stop();
    txt_ani = start_routine(talk_ani(line, txt));
}

// A fade runs as a condition checked once a frame: each check moves the black layer's alpha one
// hundredth and says whether the fade is done. fade_to_black starts clear, fade_from_black starts black.
std::function<bool()> opening::fade_to_black() {
    set_alpha(dark, 0);
    return [this, a = 0.0f]() mutable {
        a += 0.01f;
        set_alpha(dark, a);
        return a >= 1;
    };
}

std::function<bool()> opening::fade_from_black() {
    set_alpha(dark, 1);
    return [this, a = 1.0f]() mutable {
        set_alpha(dark, a);
        a -= 0.01f;
        return a <= 0;
    };
}

engine::Routine opening::opening_ani_1() {
    type(talk_me[0], *fist_txt);
    ani_temp = start_routine(car_ani_1());
    // The road comes nearer: fifty steps of 0.05 s, each drifting it (-0.03, -0.02) in the world and
    // setting its scale, from 1 up by 0.006 a step (so the last step sets 1.294).
    co_await engine::finished(zoom(*back_1, stepped_seconds(50, 0.05),
                                   local_move(*back_1, {-0.03f * 50, -0.02f * 50}), 0.006f * 49));

    type(talk_me[1], *fist_txt);
    ani_temp.stop();
    ani_temp = {};
    co_await engine::until(fade_to_black());

    co_await engine::seconds(0.2);
    set_alpha(dark, 0);
    group_1->set_active(false);
    // The arrival caption belongs to the ride: the choice shows without it.
    type("", *fist_txt);
    choice_win->set_active(true);
    logo::pet = "dog";
    dog_img->color = white;
    dog_txt->color = white;
    cat_img->color = black;
    cat_txt->color = black;
}

engine::Routine opening::car_ani_1() {
    for (;;) {
        engine::Vec3 p = car->position();
        car->set_position({p.x, p.y + 0.1f, p.z});
        co_await engine::seconds(0.15);
        p = car->position();
        car->set_position({p.x, p.y - 0.1f, p.z});
        co_await engine::seconds(0.15);
    }
}

engine::Routine opening::opening_ani_2() {
    type("", *fist_txt);
    person->game_object().set_active(false);
    box->game_object().set_active(false);
    car_2->sprite = car_2_sprite[1];
    set_x(car_2->game_object(), 1400);
    co_await engine::until(fade_from_black());

    type(talk_me[2], *fist_txt);
    play_sound(car_sound);
    for (int i = 0; i < 100; ++i) {
        move_by(car_2->game_object(), -10, 0);
        co_await engine::next_frame();
    }
    stop_sound(car_sound);
    play_sound(door);
    co_await engine::seconds(0.5);

    car_2->sprite = car_2_sprite[0];
    person->game_object().set_active(true);
    show_frame(*person, person_sprite[0]);
    co_await engine::seconds(0.3);
    show_frame(*person, person_sprite[1]);
    co_await engine::seconds(0.3);
    show_frame(*person, person_sprite[2]);
    box->game_object().set_active(true);
    show_frame(*box, box_sprite[0]);
    co_await engine::seconds(0.5);

    car_2->sprite = car_2_sprite[1];
    person->game_object().set_active(false);
    start_routine(car_op2_ani());
    play_sound(door);
    play_sound(car_sound);
    show_frame(*box, box_sprite[1]);
    co_await engine::seconds(0.2);
    show_frame(*box, box_sprite[2]);
    co_await engine::seconds(0.2);
    show_frame(*box, box_sprite[3]);
    dog->game_object().set_active(true);

    // The dog walks out in cycles of four steps, barking while it is still near the box.
    engine::GameObject& walker = dog->game_object();
    while (walker.local_position().x > -300) {
        if (walker.local_position().x > -100) play_sound(bark);
        for (int frame = 0; frame < 4; ++frame) {
            move_by(walker, -65, 0);
            show_frame(*dog, dog_sprite[static_cast<size_t>(frame)]);
            co_await engine::seconds(0.1);
        }
    }
    show_frame(*dog, dog_sprite[4]);
    co_await engine::seconds(0.5);

    // The story closes in on the dog, its backdrop with it: a hundred steps of 0.02 s, each moving the
    // group (18, 3) and growing it by 0.02.
    co_await engine::finished(zoom(*opening2, stepped_seconds(100, 0.02), {18 * 100, 3 * 100}, 0.02f * 100));

    co_await engine::seconds(0.1);
    play_sound(whining);
    show_frame(*dog, dog_sprite[5]);
    co_await engine::seconds(0.3);
    show_frame(*dog, dog_sprite[6]);
    co_await engine::seconds(0.3);
    co_await engine::seconds(0.5);

    co_await engine::until(fade_to_black());
    set_alpha(dark, 0);
    group_2->set_active(false);
    group_3->set_active(true);
    start_routine(opening_ani_3());
    start_routine(pet_ani("dog"));
}

engine::Routine opening::car_op2_ani() {
    while (car_2->game_object().local_position().x > -1400) {
        move_by(car_2->game_object(), -20, 0);
        co_await engine::next_frame();
    }
}

engine::Routine opening::opening_ani_2_cat() {
    type("", *fist_txt);
    person_cat->game_object().set_active(true);
    cat_box->game_object().set_active(false);
    cat->game_object().set_active(false);
    co_await engine::until(fade_from_black());

    type(talk_me[2], *fist_txt);
    play_sound(cat_sound);
    engine::GameObject& walker = person_cat->game_object();
    for (int step = 0, frame = 0; step < 16; ++step) {
        show_frame(*person_cat, person_cat_sprite[static_cast<size_t>(frame)]);
        move_by(walker, -60, 0);
        if (frame == 2) play_sound(foot_sound);
        frame = (frame + 1) % 3;
        co_await engine::seconds(0.1);
    }

    stop_sound(foot_sound);
    play_sound(cat_sound);
    play_sound(zipper);
    for (size_t frame = 3; frame <= 8; ++frame) {
        show_frame(*person_cat, person_cat_sprite[frame]);
        co_await engine::seconds(0.3);
    }

    cat_box->game_object().set_active(true);
    cat->game_object().set_active(true);
    play_sound(cat_sound);
    for (int step = 0, frame = 9; step < 25; ++step) {
        show_frame(*person_cat, person_cat_sprite[static_cast<size_t>(frame)]);
        move_by(walker, -60, 0);
        if (frame == 11) play_sound(foot_sound);
        frame = frame == 11 ? 9 : frame + 1;
        co_await engine::seconds(0.1);
    }

    stop_sound(foot_sound);
    play_sound(cat_sound);
    // The same zoom toward the bag: a hundred steps of (-2, -7) and 0.02.
    co_await engine::finished(
        zoom(*opening2_cat, stepped_seconds(100, 0.02), {-2 * 100, -7 * 100}, 0.02f * 100));

    play_sound(cat_sound);
    co_await engine::seconds(0.1);
    for (int round = 0; round < 3; ++round) {
        for (size_t frame = 0; frame < 2; ++frame) {
            show_frame(*cat, cat_sprite[frame]);
            co_await engine::seconds(0.2);
        }
    }

    co_await engine::until(fade_to_black());
    set_alpha(dark, 0);
    group_2_cat->set_active(false);
    group_3->set_active(true);
    start_routine(opening_ani_3());
    start_routine(pet_ani("cat"));
}

engine::Routine opening::opening_ani_3() {
    co_await engine::finished(txt_ani);
    type("", *fist_txt);
    start_routine(face_ani());
    for (size_t turn = 0; turn < 5; ++turn) {
        type(talk_emp[turn], *empy_txt);
        start_routine(button_ani(*talk_win));
        co_await engine::finished(txt_ani);
        type(talk_me[turn + 3], *fist_txt);
        co_await engine::finished(txt_ani);
        click_ani_temp = start_routine(click_ani());
        co_await engine::finished(click_ani_temp);
    }

    // The breed line is Korean only; the other languages keep the contract's own.
    const bool dog = logo::pet == "dog";
    kindof->text = std::string(in_language(dog ? "품종 : 믹스" : "품종 : 코숏", "", kindof->text));
    profile->sprite = profile_sp[dog ? 0 : 1];
    contract_win->set_active(true);
    group_3->set_active(false);
}

engine::Routine opening::face_ani() {
    for (;;) {
        for (size_t frame : {3, 0, 1, 3, 0}) {
            show_frame(*face, face_sp[frame]);
            co_await engine::seconds(0.3);
        }
    }
}

engine::Routine opening::pet_ani(std::string pet_name) {
    const bool is_dog = pet_name == "dog";
    pet->game_object().set_active(is_dog);
    pet_cat->game_object().set_active(!is_dog);
    engine::Image& shown = is_dog ? *pet : *pet_cat;
    const auto& frames = is_dog ? dog_sp : cat_sp;
    for (;;) {
        show_frame(shown, frames[0]);
        co_await engine::seconds(1.5);
        show_frame(shown, frames[1]);
        co_await engine::seconds(1.0);
    }
}

engine::Routine opening::button_ani(engine::GameObject& btn) { return button_pulse(btn); }
