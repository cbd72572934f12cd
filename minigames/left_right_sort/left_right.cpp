/*
 * Plays one sorting game on screen, while round_ keeps the score, level and time. awake deals the
 * kinds and fills the queue, start launches the timer and the opening legends, and both buttons
 * and keys end in sort_press. A right press shifts the six pets behind forward at once while
 * effect_ani carries the front one off; back_to_queue then gives that same object a new kind at
 * the back. timer drains the bar alongside and is what calls game_over.
 */
#include "minigames/left_right_sort/left_right.h"

#include <string>

#include "core/SceneKit.h"
#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/frame/coin_calculate.h"
#include "minigames/frame/game_manager.h"

namespace {

// Where a pet that comes back to the queue starts, in its anchor's units, and how large; the leaving
// pet starts at the front of the screen.
const engine::Vec3 back_place{0, 604, 0};
constexpr float back_scale = 2.8f;
const engine::Vec3 leave_place{0, -631, 0};
// Six shifts take a pet from 2.8 at the back to 4.0 at the front, where effect_ani starts
// shrinking it.
constexpr float shift_growth = 0.2f;
const engine::Vec2 frame_size{300, 300};

void play(const engine::AudioClip& clip, float volume = 1, const char* kind = "sound", bool loop = false) {
    sound_script::PlayAudioClip(clip, clip.name(), kind, volume, loop);
}

bool is_dog(int kind) { return kind < 3; }

std::string skin_atlas(int kind) {
    return is_dog(kind) ? "dog_skin_" + std::to_string(kind) : "cat_skin_" + std::to_string(kind - 3);
}

engine::Sprite portrait(int kind) {
    return scene_kit::art(skin_atlas(kind), is_dog(kind) ? "profile_dog" : "profile_cat", frame_size);
}

void set_scale(engine::GameObject& obj, float s, float depth) { obj.set_local_scale({s, s, depth}); }

}  // namespace

engine::Image& left_right::image(engine::GameObject& obj) { return *obj.get_component<engine::Image>(); }

void left_right::awake() {
    direction_ = left_right_sort::deal_kinds(engine::game_random());
    for (size_t j = 0; j < 3; ++j) {
        pet_left[j]->set_sprite(portrait(direction_[j]));
        pet_right[j]->set_sprite(portrait(direction_[3 + j]));
    }
    // Here place and object number are still the same, so n serves for both pet and pet_ani.
    for (int n = 0; n < 7; ++n) give_kind(*pet[static_cast<size_t>(n)], n);
}

void left_right::start() {
    play(bgm, 0.7f, "bgm", true);
    start_routine(timer());
    for (size_t j = 1; j < 3; ++j) {
        pet_left[j]->game_object().set_active(false);
        pet_right[j]->game_object().set_active(false);
    }
    start_routine(up_ani(*pet_left[0]));
    start_routine(up_ani(*pet_right[0]));
}

void left_right::update() {
    // The keys stand for the buttons, so they wait where the buttons wait: through a shake, and under the
    // help and pause windows, which hold the time.
    engine::Engine& engine = engine::Engine::current();
    if (over_ || !btn[0]->interactable || engine.clock().time_scale() == 0) return;
    const engine::Input& input = engine.input();
    if (input.key_down("Left"))
        left_btn();
    else if (input.key_down("Right"))
        right_btn();
}

// n is the object's own number, not its place in the queue: pet_ani is indexed by it, while pet is
// reordered at every shift. The tag set here is what sort_press compares with the pressed side.
void left_right::give_kind(engine::GameObject& obj, int n) {
    const left_right_sort::QueuePet next =
        left_right_sort::draw_pet(direction_, round_.level(), engine::game_random());
    pet_ani[static_cast<size_t>(n)] = start_routine(basic_ani(image(obj), next.kind));
    obj.set_tag(next.legend.side);
}

void left_right::sort_press(const std::string& side) {
    play(btn_sound);
    if (over_) return;
    if (pet[0]->tag() != side) {
        start_routine(buzz_ani());
        round_.wrong_answer();
        time_fill->fill_amount = round_.time_fill();
        play(buzz_sound);
        return;
    }
    // A press during the last pet's exit finishes that exit first. Until back_to_queue runs,
    // pet[6] still names the object that moved to place 5 and only pet[7] names the leaving one,
    // so another shift would lose it.
    if (effect_corou.running()) {
        effect_corou.stop();
        back_to_queue();
    }
    const std::optional<left_right_sort::Legend> revealed = round_.right_answer();
    time_fill->fill_amount = round_.time_fill();
    score_txt->text = std::to_string(round_.score());
    if (revealed) {
        engine::Image& legend =
            *(revealed->side == "left" ? pet_left : pet_right)[static_cast<size_t>(revealed->index)];
        if (!legend.game_object().active_self()) {
            legend.game_object().set_active(true);
            start_routine(up_ani(legend));
        }
    }
    // Read before effect_ani moves the front pet and before the loop moves the others, so each pet
    // gets the position the one ahead held before the press.
    for (size_t i = 0; i < 7; ++i) obj_trans[i] = pet[i]->local_position();
    pet[7] = pet[0];
    effect_corou = start_routine(effect_ani(*pet[7], side == "left"));
    for (size_t i = 1; i < 7; ++i) {
        engine::GameObject& moving = *pet[i];
        moving.set_parent(pet_prant[i - 1]);
        moving.set_local_position(obj_trans[i - 1]);
        const engine::Vec3 s = moving.local_scale();
        moving.set_local_scale({s.x + shift_growth, s.y + shift_growth, 0});
        pet[i - 1] = pet[i];
    }
}

void left_right::back_to_queue() {
    pet[6] = pet[7];
    // num_pet is the number of the object that has just left. Objects leave in a fixed order, 0 to
    // 6 and round again, so counting is enough to find it. Its old basic_ani never ends by itself
    // and would go on setting sprites against the new one if it were not stopped.
    pet_ani[static_cast<size_t>(num_pet)].stop();
    give_kind(*pet[6], num_pet);
    pet[6]->set_parent(pet_prant[6]);
    pet[6]->set_local_position(back_place);
    set_scale(*pet[6], back_scale, 0);
    num_pet = num_pet == 6 ? 0 : num_pet + 1;
    effect_corou = {};
}

engine::Routine left_right::effect_ani(engine::GameObject& obj, bool to_left) {
    play(go_sound);
    obj.set_local_position(leave_place);
    // From 4.0 down by 0.3 a step, this takes about ten steps of 0.01 s and some 400 units
    // sideways.
    while (obj.local_scale().x > 1) {
        engine::Vec3 at = obj.local_position();
        obj.set_local_position(to_left ? engine::Vec3{at.x - 40, at.y, at.z}
                                       : engine::Vec3{at.x + 40, at.y - 1, at.z});
        const engine::Vec3 s = obj.local_scale();
        obj.set_local_scale({s.x - 0.3f, s.y - 0.3f, 1});
        co_await engine::seconds(0.01);
    }
    back_to_queue();
}

engine::Routine left_right::timer() {
    time_fill->fill_amount = round_.time_fill();
    for (;;) {
        co_await engine::seconds(0.2);
        if (round_.bar_step()) break;
        time_fill->fill_amount = round_.time_fill();
    }
    game_over();
}

void left_right::game_over() {
    over_ = true;
    stop_all_routines();
    effect_corou = {};
    // stop_all_routines may have cut buzz_ani short and left the play area off its place.
    win->set_local_position({0, 0, 0});
    over_score_txt->text = std::to_string(round_.score());
    // Compared before the transaction overwrites the stored best.
    const bool best = round_.score() > logo::game_left_right;
    const int coins = coin_calculate::coin_sum(left_right_sort::raw_coins(round_.score()), *coin_plus_text);
    logo::transaction([&] {
        if (best) logo::game_left_right = round_.score();
        game_manager::scrip->game_value("left_right", coins, *coin_txt, *video_btn, coin_sound, best);
    });
    gameover->set_active(true);
    play(gameover_sound);
}

engine::Routine left_right::basic_ani(engine::Image& target, int kind) {
    const std::string atlas = skin_atlas(kind);
    const std::string base = is_dog(kind) ? "sitdown_dog_" : "cat_sitdown";
    const int count = is_dog(kind) ? 12 : 5;
    const double step = is_dog(kind) ? 0.1 : 0.3;
    for (;;) {
        for (int f = 1; f <= count; ++f) {
            target.set_sprite(scene_kit::art(atlas, base + std::to_string(f), frame_size));
            target.set_native_size();
            co_await engine::seconds(step);
        }
    }
}

engine::Routine left_right::buzz_ani() {
    // The buttons stay off for the ten shakes, about 0.1 s, and update reads the same flag for the
    // keys, so neither sends a pet until the area is back at rest.
    for (engine::Button* b : btn) b->interactable = false;
    auto& random = engine::effect_random();
    for (int i = 0; i < 10; ++i) {
        const int x = random.range_int(-20, 20), y = random.range_int(-20, 20);
        win->set_local_position({static_cast<float>(x), static_cast<float>(y), 0});
        co_await engine::seconds(0.01);
    }
    win->set_local_position({0, 0, 0});
    for (engine::Button* b : btn) b->interactable = true;
}

engine::Routine left_right::up_ani(engine::Image& legend) {
    play(level_up);
    engine::GameObject& obj = legend.game_object();
    // The resting scale is taken once and put back exactly at the end. A second run on the same
    // legend before then would take an enlarged scale for its rest.
    const engine::Vec3 s = obj.local_scale();
    const auto scaled = [&obj, s](float k) { obj.set_local_scale({s.x * k, s.y * k, s.z * k}); };
    for (float k : {1.1f, 1.2f, 1.3f}) {
        scaled(k);
        co_await engine::seconds(0.01);
    }
    scaled(1.4f);
    co_await engine::seconds(0.02);
    for (float k : {1.3f, 1.2f, 1.1f}) {
        scaled(k);
        co_await engine::seconds(0.01);
    }
    obj.set_local_scale(s);
}
