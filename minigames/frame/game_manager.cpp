/*
 * Takes a mini-game's result from game_value to the profile and on to the rewarded offer.
 * game_value draws the offer, labels and shows the button, sets the static coin state and runs pay
 * in a transaction. A press then goes through video_on, and the skip setting, a ticket or a video
 * leads to close_ad, which pays what was drawn. The members video_cash, rand_coin, temp and
 * offer_paid link the two halves. start must run first, since games reach the frame through scrip.
 */
#include "minigames/frame/game_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/BannerClearance.h"
#include "core/File_Load.h"
#include "core/SceneIndex.h"
#include "core/SceneKit.h"
#include "core/credit_coins.h"
#include "core/in_language.h"
#include "core/loading.h"
#include "core/logo.h"
#include "core/network.h"
#include "core/seams/Ads.h"
#include "core/seams/Missions.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/frame/result_effects.h"

namespace {

constexpr int ruby_offer_rubies = 25;

engine::Text* text_of(engine::GameObject* object) {
    return object ? object->get_component<engine::Text>() : nullptr;
}

void show(engine::GameObject* object, bool shown) {
    if (object) object->set_active(shown);
}

// "2", "2.3", "2.5", "2.8", "3".
std::string shortest(float multiplier) {
    char text[16];
    // %g keeps six significant digits, so 2.3f, which is 2.29999995 as a double, prints as 2.3,
    // and 2.0f prints as 2.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(multiplier));
    return text;
}

}  // namespace

void game_manager::start() {
    scrip = this;
    logo::ad_type = "game";
    logo::scene = "game";
    // The handler goes through scrip, not this, so a reward that arrives after the frame is gone
    // does nothing.
    Ads::rewards["game"] = [] {
        if (scrip) scrip->close_ad();
    };
    engine::Engine& engine = engine::Engine::current();
    engine.clock().set_time_scale(1.0f);
    engine.vsync_count = 0;
    if (std::string(logo::baner_video_st) == "false" && std::string(logo::ad_st) == "false" &&
        Ads::has_banner()) {
        Ads::banner_to_bottom();
        scene_kit::keep_clear_of_bottom_banner(game_object());
    }
}

void game_manager::on_destroy() {
    // A newer frame may already have taken scrip; then its label and reward handler must stay.
    if (scrip != this) return;
    scrip = nullptr;
    coin_text = nullptr;
    Ads::rewards.erase("game");
}

void game_manager::game_value(const std::string& /*game*/, int num, engine::Text& coin_txt,
                              engine::Button& btn, std::optional<engine::AudioClip> sound, bool /*update*/) {
    // One handler per button, however many results the scene pays: one press asks for one offer.
    if (temp != &btn) btn.add_listener([this](engine::GameObject&) { video_on(); });
    temp = &btn;
    offer_paid = false;

    engine::Random& random = engine::game_random();
    // Judged on the unclamped num. The second number is drawn only when rubies are not offered.
    video_cash = ruby_offer(num, random.range_int(0, 100));
    if (!video_cash) rand_coin = multiplier(random.range_int(0, 100));
    if (engine::Text* offer = text_of(btn.game_object().child(1))) {
        offer->text = offer_text(video_cash, rand_coin, logo::language);
        offer->color = {0, 0, 0, 1};
    }
    btn.game_object().set_active(true);

    // From here on the capped amount counts, for the label, the coins and the experience: 1500
    // credits 1000 and -5 credits 0.
    const int credited = std::clamp(num, 0, coin_cap);
    coin_text = &coin_txt;
    coin = static_cast<float>(credited);
    coin_txt.text = std::to_string(credited);
    coin_sound = std::move(sound);
    logo::transaction([&] { pay(credited); });

    logo::game_play_num += 1;
    if (logo::game_play_num >= 3) Ads::interstitial();
}

void game_manager::pay(int credited) {
    credit_coins(credited);

    logo::cat_energy = std::min(logo::cat_energy + 0.01f, 1.0f);
    logo::energy = std::min(logo::energy + 0.01f, 1.0f);

    Missions::count_down("dog", "game");
    Missions::count_down("cat", "game");

    if (logo::level < logo::max_level) {
        logo::exp += experience_gain(credited, logo::exp_num);
        // The level is the index of its own threshold in File_Load::exp; past the table's end
        // experience still grows but the level stays. Reaching a threshold sets experience to 0
        // and drops the surplus: 49 + 3 against a threshold of 50 leaves 0, not 2.
        const auto level = static_cast<size_t>(std::max(0, static_cast<int>(logo::level)));
        if (level < File_Load::exp.size() && logo::exp >= File_Load::exp[level]) {
            logo::level = std::min(logo::level + 1, logo::max_level);
            logo::exp = 0;
        }
    }
}

// With no skip setting, no ticket and no network the press does nothing, and the offer stays on
// the button.
void game_manager::video_on() {
    if (logo::video_skip) {
        close_ad();
    } else if (logo::ad_skip >= 1) {
        show(ad_skip_win, true);
    } else if (network::check()) {
        show_ad();
    }
}

void game_manager::show_ad() {
    show(ad_skip_win, false);
    Ads::watch_video();
}

void game_manager::use_ad_skip() {
    show(ad_skip_win, false);
    // The ticket and what it pays, together.
    logo::transaction([] {
        logo::ad_skip -= 1;
        Ads::pay_reward();
    });
}

void game_manager::close_ad_skip() { show(ad_skip_win, false); }

void game_manager::close_ad() {
    // temp is null before the first result. The flag is set before paying, so a second reward for
    // the same offer ends here until game_value arms a new one.
    if (offer_paid || !temp) return;
    offer_paid = true;
    temp->game_object().set_active(false);
    if (!video_cash) {
        start_routine(coin_ani());
        return;
    }
    sound_script::PlayAudioClip(scene_kit::sound("reward"), "reward", "sound", 0.8f, false);
    if (coin_plus) result_effects::ruby_rise(*coin_plus, temp->game_object().position(), "minigame");
    logo::ruby += ruby_offer_rubies;
}

engine::Routine game_manager::coin_ani() {
    // count_up changes coin through a reference, so the bonus is worked out and credited before
    // the count begins; the count only shows it. 50 coins at 2.3 make 115 and credit 65 more; 25
    // at 2.5 make 62.5, which rounds to the even 62 and credits 37.
    const float credited = coin;
    const float total = std::nearbyint(coin * rand_coin);
    const int bonus = static_cast<int>(total - credited);
    credit_coins(bonus);
    co_await result_effects::count_up(coin, total, coin_text, coin_sound ? &*coin_sound : nullptr);
}

void game_manager::exit_to_room() { loading::open(scene_index::home); }

void game_manager::restart(float wait) {
    if (restart_in_place) {
        restart_in_place();
        return;
    }
    start_routine(load_own_scene(wait));
}

engine::Routine game_manager::load_own_scene(float wait) {
    co_await engine::seconds(wait);
    engine::Engine& engine = engine::Engine::current();
    engine.scenes().load(engine.active_scene().name());
}

void game_manager::on_application_pause(bool paused) {
    if (away.should_quit_now(paused, false)) engine::Engine::current().quit();
}

float game_manager::multiplier(int multiplier_draw) {
    // The bounds are running sums of the chances 30, 25, 20, 15 and 10: a draw of 54 gives 2.3, a
    // draw of 55 gives 2.5.
    if (multiplier_draw < 30) return 2.0f;
    if (multiplier_draw < 55) return 2.3f;
    if (multiplier_draw < 75) return 2.5f;
    if (multiplier_draw < 90) return 2.8f;
    return 3.0f;
}

int game_manager::experience_gain(int credited, int exp_num) {
    if (credited < 10) return 0;
    if (credited <= 100) return exp_num;
    if (credited <= 200) return exp_num + 1;
    if (credited <= 300) return exp_num + 2;
    return exp_num + 3;
}

std::string game_manager::offer_text(bool ruby, float multiplier, const std::string& language) {
    const std::string value = ruby ? std::to_string(ruby_offer_rubies) : shortest(multiplier);
    if (ruby)
        return std::string(for_language(language, "광고보고\n루비 " + value + "개 얻기",
                                        "広告報告ルビー" + value + "つを得る。 ",
                                        "watch ad\nand get\n" + value + "Ruby"));
    return std::string(for_language(language, "광고보고\n코인 " + value + "배얻기",
                                    "動画見てコイン " + value + "倍獲得 ",
                                    "watch ad\nand get\nx" + value + " coin"));
}
