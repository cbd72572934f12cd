// The opening's story: the ride to the shelter, the two rescue stories and the office dialogue. Every
// movement is a fixed step after a fixed wait, so the step counts fix how far and how long things move.
#include <functional>

#include "core/ButtonPulse.h"
#include "core/logo.h"
#include "engine/Engine.h"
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

void grow_by(engine::GameObject& o, float ds) {
    engine::Vec3 s = o.local_scale();
    o.set_local_scale(engine::Vec3{s.x + ds, s.y + ds, s.z});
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
    float z = 1;
    do {
        back_1->set_local_scale(engine::Vec3{z, z, back_1->local_scale().z});
        engine::Vec3 world = back_1->position();
        back_1->set_position({world.x - 0.03f, world.y - 0.02f, world.z});
        co_await engine::seconds(0.05);
        z += 0.006f;
    } while (z < 1.3f);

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
        co_await engine::seconds(0.01);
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

    for (int i = 0; i < 100; ++i) {
        move_by(*opening2, 18, 3);
        grow_by(*opening2, 0.02f);
        co_await engine::seconds(0.02);
    }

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
        co_await engine::seconds(0.01);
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
    for (int i = 0; i < 100; ++i) {
        move_by(*opening2_cat, -2, -7);
        grow_by(*opening2_cat, 0.02f);
        co_await engine::seconds(0.02);
    }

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
    while (txt_ani.running()) co_await engine::seconds(0.01);
    type("", *fist_txt);
    start_routine(face_ani());
    for (size_t turn = 0; turn < 5; ++turn) {
        type(talk_emp[turn], *empy_txt);
        start_routine(button_ani(*talk_win));
        while (txt_ani.running()) co_await engine::seconds(0.01);
        type(talk_me[turn + 3], *fist_txt);
        while (txt_ani.running()) co_await engine::seconds(0.01);
        click_ani_temp = start_routine(click_ani());
        while (click_ani_temp.running()) co_await engine::seconds(0.01);
    }

    const bool korean = logo::language == "Korean";
    if (logo::pet == "dog") {
        if (korean) kindof->text = "품종 : 믹스";
        profile->sprite = profile_sp[0];
    } else {
        if (korean) kindof->text = "품종 : 코숏";
        profile->sprite = profile_sp[1];
    }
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
