// The walk's buttons besides the spots and arrows: the falling-leaf switch, the refill window, the
// ad-skip window, help and leaving; and the rule that a long stay in the background quits the app.
#include "core/GameClock.h"
#include "core/SceneIndex.h"
#include "core/alram.h"
#include "core/loading.h"
#include "core/logo.h"
#include "core/seams/Ads.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "opening_walk/take_a_walk.h"

namespace {

constexpr int refill_price = 50;
constexpr int rubies_short_message = 9;

void show(engine::GameObject* o, bool shown) {
    if (o) o->set_active(shown);
}

}  // namespace

void take_a_walk::Onclick(engine::GameObject& btn) {
    play_sound(btn_sound);
    const std::string& pressed = btn.name();
    if (pressed == "effect") {
        pop(btn);
        // Any text other than "true" counts as off, so a press from such a value switches the
        // leaves on. falling_ani reads the same text on each pass, which is why no routine is
        // started or stopped here.
        const bool now_on = effct_st != "true";
        effct_st = now_on ? "true" : "false";
        if (effect_img) effect_img->sprite = now_on ? effect_sp[0] : effect_sp[1];
    } else if (pressed == "buy_ruby") {
        // A balance of exactly 50 is enough and leaves 0; 49 gets the message and returns with the
        // window still open.
        if (logo::ruby < refill_price) {
            if (alram::current) alram::current->alram_start(rubies_short_message);
            return;
        }
        play_sound(buy_ruby);
        logo::ruby -= refill_price;
        stock().refill();
        place_check(SpotStock::full_count);
        // A full count has no step to wait for, so the countdown ends here. The next dig finds the
        // count full and starts a new one in dig_at.
        time_ani.stop();
        if (time_txt) time_txt->text = "00:00";
        show(plus_win, false);
    } else if (pressed == "close") {
        pop(btn);
        show(plus_win, false);
    } else if (pressed == "plus") {
        pop(btn);
        show(plus_win, true);
    } else if (pressed == "video") {
        pop(btn);
        // The skip setting wins over tickets, so no ticket is used while it is on. Without it, 0
        // tickets lead straight to the ad and 1 or more open the window that asks.
        if (logo::video_skip) {
            close_ad();
        } else if (logo::ad_skip <= 0) {
            show_ad();
        } else {
            show(ad_skip_win, true);
        }
    }
}

// Grants the refill itself. One time string goes to both the saved property and the countdown, so
// the two count from the same instant.
void take_a_walk::close_ad() {
    const std::string now = GameClock::sever_time();
    video_time() = now;
    start_routine(video_timer(now));
    stock().refill();
    place_check(SpotStock::full_count);
    time_ani.stop();
    if (time_txt) time_txt->text = "00:00";
    show(plus_win, false);
}

void take_a_walk::show_ad() {
    show(ad_skip_win, false);
    Ads::watch_video();
}

void take_a_walk::use_ad_skip() {
    show(ad_skip_win, false);
    // The count is not tested here; the "video" button opens this window only when at least one
    // ticket is left.
    logo::ad_skip -= 1;
    Ads::pay_reward();
}

void take_a_walk::close_ad_skip() { show(ad_skip_win, false); }

void take_a_walk::help_click(engine::GameObject& obj) {
    play_sound(btn_sound);
    if (obj.name() == "help") {
        show(help_win, true);
        if (help_win) pop(*help_win);
    } else if (obj.name() == "help_close") {
        show(help_win, false);
    }
}

void take_a_walk::return_() { loading::open(scene_index::home); }

void take_a_walk::on_application_pause(bool paused) {
    if (away.should_quit_now(paused, true)) engine::Engine::current().quit();
}
