/*
 * Runs the whack-a-mole game as routines that take turns: one raises moles, one drains the time
 * bar, and each shown mole has one that moves it. A mole's rise hands over to its sinking, and
 * hiding the image at the end frees the hole for the next spawn pass. mole_ani holds the routine a
 * tap has to stop before it starts the hit or the blast. Score and bar live in round_, and the
 * texts and the bar picture are copied from it after a change. The timer alone ends the game,
 * through game_over.
 */
#include "minigames/whack_a_mole/mole.h"

#include <string>

#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/frame/coin_calculate.h"
#include "minigames/frame/game_manager.h"

namespace {

// Must match the height the scene builds the moles at.
constexpr float hidden_height = -370;
const engine::Vec3 timer_rest{0, -137, 0};

void play(const engine::AudioClip& clip, float volume = 1, const char* kind = "sound", bool loop = false) {
    sound_script::PlayAudioClip(clip, clip.name(), kind, volume, loop);
}

float height(const engine::Image& image) { return image.game_object().local_position().y; }

void set_height(engine::Image& image, float y) {
    engine::Vec3 p = image.game_object().local_position();
    image.game_object().set_local_position({p.x, y, p.z});
}

}  // namespace

void mole::start() {
    play(bgm, 0.5f, "bgm", true);
    start_routine(game_start());
    start_routine(timer());
}

engine::Routine mole::game_start() {
    auto& random = engine::game_random();
    for (;;) {
        std::array<bool, whack_a_mole::hole_count> busy{};
        // Whether a hole is busy is read from its image each pass, not kept apart, so a routine
        // frees a hole just by hiding the image.
        for (size_t h = 0; h < busy.size(); ++h) busy[h] = mole_img[h]->game_object().active_self();
        std::vector<int> holes = whack_a_mole::spawn_pass(busy, round_.score(), random);
        if (holes.empty()) {
            // The first hole drawn was busy. The short wait lets other routines run; with all
            // thirteen holes busy, the loop would otherwise never give up control.
            co_await engine::seconds(0.01);
            continue;
        }
        for (int h : holes) raise(h);
        co_await engine::seconds(random.range_float(0.1f, 0.8f));
    }
}

void mole::raise(int hole) { mole_ani[static_cast<size_t>(hole)] = start_routine(mole_up_ani(hole)); }

void mole::show(int hole, const engine::Sprite& sprite) {
    engine::Image& image = *mole_img[static_cast<size_t>(hole)];
    image.set_sprite(sprite);
    // The pictures may differ in size, so the size is taken again after each change.
    image.set_native_size();
}

void mole::take_taps(int hole, bool taking) {
    mole_img[static_cast<size_t>(hole)]->game_object().get_component<engine::Button>()->interactable = taking;
}

engine::Routine mole::mole_up_ani(int hole) {
    auto& random = engine::game_random();
    engine::Image& image = *mole_img[static_cast<size_t>(hole)];
    // The mole is set up in full before it is shown: the last one in this hole left its taps off,
    // its picture changed and its height low.
    take_taps(hole, true);
    show(hole, mole_sprite[whack_a_mole::draw_bomb(random) ? 2 : 0]);
    set_height(image, hidden_height);
    image.fill_amount = 0;
    image.game_object().set_active(true);
    co_await engine::seconds(0.1);
    const bool fast = whack_a_mole::draw_fast_rise(random);
    const float rise = fast ? 20.0f : 10.0f, fill = fast ? 0.05f : 0.025f;
    // A slow mole takes 37 steps of 10 to climb from -370 to 0; a fast one takes 19 steps of 20
    // and stops at 10.
    while (height(image) < 0) {
        set_height(image, height(image) + rise);
        image.fill_amount += fill;
        co_await engine::seconds(0.01);
    }
    // The steps add up to only about 0.925 (slow) or 0.95 (fast), so the rest of the picture is
    // filled in here.
    image.fill_amount = 1;
    // From here the hole's handle is the sinking routine, so a tap on a waiting or sinking mole
    // stops the right one.
    mole_ani[static_cast<size_t>(hole)] = start_routine(mole_down_ani(hole));
}

engine::Routine mole::mole_down_ani(int hole) {
    engine::Image& image = *mole_img[static_cast<size_t>(hole)];
    co_await engine::seconds(engine::game_random().range_float(0.1f, 0.5f));
    while (height(image) > hidden_height) {
        set_height(image, height(image) - 40);
        image.fill_amount -= 0.12f;
        // From a full picture this is reached at the eighth step, 1 - 8 * 0.12 = 0.04, so a mole
        // almost gone can no longer be hit.
        if (image.fill_amount <= 0.15f) take_taps(hole, false);
        co_await engine::seconds(0.01);
    }
    image.fill_amount = 0;
    image.game_object().set_active(false);
    mole_ani[static_cast<size_t>(hole)] = {};
}

void mole::mole_click(engine::GameObject& obj) {
    if (over_) return;
    play(hammer);
    const int hole = std::stoi(obj.name()) - 1;
    auto& ani = mole_ani[static_cast<size_t>(hole)];
    // Stops the rise or the sinking under way; otherwise two routines would move the same image.
    ani.stop();
    ani = {};
    if (mole_img[static_cast<size_t>(hole)]->sprite == mole_sprite[2]) {
        start_routine(timer_g_ani());
        round_.bomb();
        // Shows the loss at once instead of at the timer's next step. Even an empty bar does not
        // end the game here; the timer finds it.
        time_fill->fill_amount = round_.time_fill();
        start_routine(bomb_down_ani(hole));
        return;
    }
    round_.hit();
    score_txt->text = std::to_string(round_.score());
    over_score_txt->text = score_txt->text;
    // Taps go off before the hit mole sinks, so one mole scores once.
    take_taps(hole, false);
    show(hole, mole_sprite[1]);
    mole_img[static_cast<size_t>(hole)]->fill_amount += 0.06f;
    // The handle is not stored: with taps off, no tap needs to stop this routine.
    start_routine(mole_down_ani(hole));
}

engine::Routine mole::bomb_down_ani(int hole) {
    engine::Image& image = *mole_img[static_cast<size_t>(hole)];
    play(boom);
    // A bomb may be tapped half risen, so the whole picture is uncovered for the blast.
    image.fill_amount = 1;
    set_height(image, height(image) - 40);
    take_taps(hole, false);
    for (const engine::Sprite& frame : bomb_mole_sprite) {
        image.set_sprite(frame);
        image.set_native_size();
        co_await engine::seconds(0.1);
    }
    image.game_object().set_active(false);
    mole_ani[static_cast<size_t>(hole)] = {};
}

engine::Routine mole::timer_g_ani() {
    auto& random = engine::effect_random();
    for (int i = 0; i < 10; ++i) {
        const int x = random.range_int(-30, 30), y = random.range_int(-20, 20);
        timer_g->set_local_position({static_cast<float>(x), static_cast<float>(y), 0});
        co_await engine::seconds(0.01);
    }
    timer_g->set_local_position(timer_rest);
}

engine::Routine mole::timer() {
    time_fill->fill_amount = round_.time_fill();
    for (;;) {
        co_await engine::seconds(0.3);
        // A full bar lasts about 100 steps of 0.3 s, some 30 seconds, and each bomb takes off
        // about 3 of them.
        if (round_.bar_step()) break;
        time_fill->fill_amount = round_.time_fill();
    }
    game_over();
}

void mole::game_over() {
    over_ = true;
    stop_all_routines();
    // The stop may have cut a shake short, before it could put the group back itself.
    timer_g->set_local_position(timer_rest);
    gameover->set_active(true);
    play(gameover_sound);
    // Compared before the best score is overwritten below, because afterwards the two would be
    // equal.
    const bool best = round_.score() > logo::game_mole;
    const int coins = coin_calculate::coin_sum(whack_a_mole::raw_coins(round_.score()), *coin_plus_text);
    // The new best and the payout are made in one transaction, so they belong to one change of the
    // stored data.
    logo::transaction([&] {
        if (best) logo::game_mole = round_.score();
        game_manager::scrip->game_value("mole", coins, *coin_txt, *video_btn, coin_sound, best);
    });
}
