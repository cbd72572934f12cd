/*
 * Runs one game around the shared flag over. start() fills the pool and leaves the start window
 * up; click_start() clears the flag and launches spawn(), while update() keeps the pet inside and
 * counts the time. A hit only sets the flag again; spawn() notices it and hands over to
 * game_over(), which shows and pays the result.
 */
#include "minigames/bullet_dodge/bullet.h"

#include <cstdio>

#include "core/in_language.h"
#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/object/Pool.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "minigames/bullet_dodge/bullet_field.h"
#include "minigames/bullet_dodge/bullet_obj.h"
#include "minigames/frame/coin_calculate.h"
#include "minigames/frame/game_manager.h"
#include "minigames/play_windows/play_windows.h"

namespace {

void play(const engine::AudioClip& clip) {
    sound_script::PlayAudioClip(clip, clip.name(), "sound", 1.0f, false);
}

void set_time_scale(float scale) { engine::Engine::current().clock().set_time_scale(scale); }

// Seconds with two decimals.
std::string two_decimals(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
    return text;
}

}  // namespace

void bullet::start() {
    sound_script::PlayAudioClip(bgm, bgm.name(), "bgm", 0.5f, true);
    // amount and over are static and outlive the scene, so values from an earlier game have to be
    // reset here.
    amount = 0;
    time = 0;
    over = true;
    PoolObjs_bullet.clear();
    start_win->set_active(true);
    for (int k = 0; k < PoolAmount_bullet; ++k) {
        add_to_pool();
    }
}

void bullet::click_start() {
    set_time_scale(1);
    start_win->set_active(false);
    over = false;
    start_routine(spawn());
}

engine::Routine bullet::spawn() {
    while (true) {
        if (over) {
            // The order matters: game_over() started before this call would be stopped along with
            // the rest.
            stop_all_routines();
            ani = start_routine(game_over());
            co_return;
        }
        // The limit is tested between rounds, not per bullet: at 40 in flight another four still
        // go out, making 44, and the next round waits until the count is back to 40.
        for (bullet_field::Side side : bullet_field::sides) place_bullet(static_cast<int>(side));
        co_await engine::seconds(0.01);
        while (amount > bullet_field::most_in_flight && !over) co_await engine::seconds(0.01);
    }
}

void bullet::place_bullet(int side_index) {
    auto side = static_cast<bullet_field::Side>(side_index);
    engine::GameObject& b = GetPooledObject_bullet();
    // The side is set while the bullet is still inactive, so it is known once the bullet wakes.
    // The leading :: picks the type, which the member bullet_obj would otherwise hide.
    b.get_component<::bullet_obj>()->side = side;
    engine::Vec2 at = bullet_field::spawn_place(side, engine::game_random());
    b.set_local_position({at.x, at.y, 10});
    b.set_active(true);
    ++amount;
    bullet_obj = &b;
}

engine::GameObject& bullet::GetPooledObject_bullet() {
    if (engine::GameObject* free =
            engine::pool::first_free(PoolObjs_bullet, engine::pool::Free::hidden_in_hierarchy))
        return *free;
    return add_to_pool();
}

engine::GameObject& bullet::add_to_pool() {
    engine::GameObject& b = engine::pool::add(PoolObjs_bullet, {"bullet", PoolObj_bullet.build}, Play_group);
    b.set_local_scale(1);
    return b;
}

void bullet::Ondrag(engine::GameObject& obj, engine::Vec2 screen_point) {
    mousePos = screen_point;
    engine::Vec3 group = Play_group->position();
    float scale = Play_group->lossy_scale().x;
    // Undoes the group's offset and scale. With the group at (0, -190) and scale 0.75, the point
    // (75, -40) becomes (100, 200) in field units.
    engine::Vec2 local{(screen_point.x - group.x) / scale, (screen_point.y - group.y) / scale};
    engine::Vec2 held = bullet_field::drag_limit(local);
    obj.set_local_position({held.x, held.y, obj.local_position().z});
}

void bullet::update() {
    if (over) return;
    engine::Vec3 at = game_object().local_position();
    // The drag has its own limit; this one is applied every playing frame, whether or not the pet
    // is being dragged.
    engine::Vec2 held = bullet_field::hold_inside({at.x, at.y});
    game_object().set_local_position({held.x, held.y, at.z});

    time += engine::Engine::current().clock().delta_time();
    score_txt->text = two_decimals(time);
    result.score->text = two_decimals(time);
    coin->text = std::to_string(coin_calculate::coin_sum(bullet_field::preview_coins(time), *coin_plus_text));
}

void bullet::on_trigger_enter_2d(engine::Collider2D& col) {
    // The tag test leaves out the field, which is a trigger too.
    if (col.game_object().tag() == "bullet" && !over) over = true;
}

engine::Routine bullet::game_over() {
    play(gameover_sound);
    co_await engine::seconds(0.1);
    result.headline->text = in_language("앗, 맞았어요!", "", "Ouch, a hit!");
    result.panel->set_active(true);
    int t100 = bullet_field::hundredths(time);
    // Compared in whole hundredths and strictly, so equalling the record is not a new best. It is
    // worked out before the record is overwritten, as game_value() needs the answer afterwards.
    bool best = t100 > logo::game_avoid;
    int coins = coin_calculate::coin_sum(bullet_field::raw_coins(time), *result.level_bonus);
    // The new record and the coin payment are stored as one change.
    logo::transaction([&] {
        if (best) logo::game_avoid = t100;
        game_manager::scrip->game_value("avoid", coins, *result.coins, *result.video_btn, coin_sound, best);
    });
}

void bullet::help_click(engine::GameObject& btn) { play_buttons::help_click(btn, *help_win, btn_sound); }

void bullet::Pause_btn() { play_buttons::pause(*pause_win, btn_sound); }

void bullet::Play_btn() { play_buttons::play(*pause_win, btn_sound); }

void bullet::NewGameButtonHandler() { play_buttons::new_game(btn_sound); }

void bullet::ExitGameButtonHandler() { play_buttons::exit_to_room(btn_sound); }
