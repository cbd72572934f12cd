/*
 * Runs one game of the poo dodge as routines on the dog. start resets the count, fills both pools
 * and starts two loops: basic_ani runs the dog's frames and main_ani drops items. The items report
 * back only through the statics score, coin_temp and over, which update copies to the labels. When
 * over is set, main_ani stops both loops and starts die_ani, which plays the fall, shows the
 * result and pays. Dragging moves the dog apart from these routines.
 */
#include "minigames/poo_dodge/poo_game.h"

#include <string>

#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/object/Pool.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/frame/coin_calculate.h"
#include "minigames/frame/game_manager.h"
#include "minigames/poo_dodge/poo_rules.h"

namespace {

constexpr float drop_height = 1400;
constexpr float poo_scale = 2.5f, coin_scale = 4;

void play(const engine::AudioClip& clip, float volume = 1, const char* kind = "sound", bool loop = false) {
    sound_script::PlayAudioClip(clip, clip.name(), kind, volume, loop);
}

// One more item in the pool, named by its place in it and waiting hidden.
engine::GameObject& add_to_pool(std::vector<engine::GameObject*>& pool, const engine::Prefab& prefab,
                                engine::GameObject* parent, const char* name, float scale) {
    engine::GameObject& item = engine::pool::add(pool, {name, prefab.build}, parent);
    item.set_local_scale(scale);
    return item;
}

// Hands out a hidden item, or a new one if none is free. The caller has to activate it before
// taking another, or the same item may come back.
engine::GameObject& take(std::vector<engine::GameObject*>& pool, const engine::Prefab& prefab,
                         engine::GameObject* parent, const char* name, float scale) {
    if (engine::GameObject* free = engine::pool::first_free(pool, engine::pool::Free::hidden_in_hierarchy))
        return *free;
    return add_to_pool(pool, prefab, parent, name, scale);
}

engine::Rigidbody2D& body(engine::GameObject& item) { return *item.get_component<engine::Rigidbody2D>(); }

// An item set falling from rest at `at`.
void fall(engine::GameObject& item, engine::Vec3 at, float gravity_scale) {
    // A reused item still has the speed of its last fall, so place, velocity and gravity are set
    // while it is hidden and it is shown last.
    item.set_local_position(at);
    body(item).velocity = {};
    body(item).gravity_scale = gravity_scale;
    item.set_active(true);
}

engine::Vec3 random_top(engine::Random& random) {
    return {static_cast<float>(random.range_int(-700, 700)), drop_height, 0};
}

}  // namespace

void poo_game::start() {
    play(bgm, 0.5f, "bgm", true);
    status = true;
    // The statics outlive the scene, so a second game would otherwise begin with the last one's
    // count and end at once.
    over = false;
    score = 0;
    coin_temp = 0;
    PoolObjs_poo.clear();
    PoolObjs_coin.clear();
    for (int k = 0; k < PoolAmount_poo; ++k)
        add_to_pool(PoolObjs_poo, PoolObj_poo, Play_group, "poo", poo_scale);
    for (int k = 0; k < PoolAmount_coin; ++k) {
        add_to_pool(PoolObjs_coin, PoolObj_coin, Play_group, "coin", coin_scale);
    }
    start_routine(basic_ani());
    start_routine(main_ani());
}

engine::GameObject& poo_game::GetPooledObject_poo() {
    return take(PoolObjs_poo, PoolObj_poo, Play_group, "poo", poo_scale);
}

engine::GameObject& poo_game::GetPooledObject_coin() {
    return take(PoolObjs_coin, PoolObj_coin, Play_group, "coin", coin_scale);
}

engine::Routine poo_game::main_ani() {
    auto& random = engine::game_random();
    for (;;) {
        if (over) {
            // The order matters: stopping first ends basic_ani, whose running frames would
            // overwrite the fall, and die_ani starts afterwards so that it is not stopped too.
            stop_all_routines();
            start_routine(die_ani());
            co_return;
        }
        drop();
        rand = poo_dodge::next_drop_interval(score, rand, random);
        // The wait is cut into slices of 0.01 s so that a hit is noticed within a slice and not
        // after the whole interval; a rand of 20 is about 0.2 s.
        for (int wait = 0; wait < rand && !over; ++wait) co_await engine::seconds(0.01);
    }
}

void poo_game::drop() {
    auto& random = engine::game_random();
    poo_obj = &GetPooledObject_poo();
    const engine::Vec3 at = random_top(random);
    const float poo_gravity = random.range_float(0.1f, 1.2f);
    fall(*poo_obj, at, poo_gravity);
    switch (poo_dodge::draw_coin_drop(random)) {
        case poo_dodge::CoinDrop::own: {
            coin_obj = &GetPooledObject_coin();
            const engine::Vec3 coin_at = random_top(random);
            fall(*coin_obj, coin_at, random.range_float(0.1f, 1.5f));
            break;
        }
        case poo_dodge::CoinDrop::with_poo:
            coin_obj = &GetPooledObject_coin();
            // The coin takes over the poo's place and gravity, so the two set out together from
            // the same point.
            fall(*coin_obj, at, poo_gravity);
            break;
        case poo_dodge::CoinDrop::none:
            break;
    }
}

void poo_game::update() {
    if (!status) return;
    score_txt->text = std::to_string(score);
    score_gameover->text = score_txt->text;
    // With 7 points and one coin caught, live_coins gives 10 + 3 = 13, while die_ani pays from 7 +
    // 10 = 17, both before coin_sum.
    coin->text =
        std::to_string(coin_calculate::coin_sum(poo_dodge::live_coins(score, coin_temp), *coin_plus_text));
}

void poo_game::Ondrag(engine::GameObject& obj, engine::Vec2 screen_point) {
    const float scale = Play_group->lossy_scale().x;
    // Turns a screen x into the play area's units. With the group at x 0 and a scale of 0.75, 300
    // becomes 400, while 600 becomes 800 and is held at 650.
    const float local_x = (screen_point.x - Play_group->position().x) / scale;
    const engine::Vec3 at = obj.local_position();
    obj.set_local_position({poo_dodge::clamp_dog_x(local_x), at.y, at.z});
}

void poo_game::show(const engine::Sprite& frame) {
    dog->set_sprite(frame);
    dog->set_native_size();
}

engine::Routine poo_game::basic_ani() {
    for (;;) {
        for (const engine::Sprite& frame : move_sprite) {
            show(frame);
            co_await engine::seconds(0.1);
        }
    }
}

engine::Routine poo_game::die_ani() {
    play(gameover_sound);
    // Nine frames of 0.1 s each. status is still true here, so points from poo that lands
    // meanwhile are counted and shown.
    for (const engine::Sprite& frame : die_sprite) {
        show(frame);
        co_await engine::seconds(0.1);
    }
    // From here update leaves the labels alone.
    status = false;
    gameover->set_active(true);
    stop_all_routines();
    // Compared before the record is overwritten below; an equal score is not a new best.
    const bool best = score > logo::game_poo;
    const int coins = coin_calculate::coin_sum(poo_dodge::raw_coins(score, coin_temp), *coin_plus_text);
    logo::transaction([&] {
        if (best) logo::game_poo = score;
        game_manager::scrip->game_value("poo", coins, *coin_result, *video_btn, coin_sound, best);
    });
}
