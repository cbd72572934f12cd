#include "platform/ads/HouseAdScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/kit/WindowKit.h"

namespace platform {

namespace {

using engine::GameObject;
namespace palette = window_kit::palette;

// Layout: the house's paper card in the middle of its green ground, a heart over the headline, the
// seconds left on a round plate below it, and the round close button in the card's corner.
constexpr engine::Vec2 card_at{0, 40}, card_size{900, 1000};
constexpr engine::Vec2 heart_at{0, 300}, heart_size{150, 140};
constexpr engine::Vec2 headline_at{0, 50}, headline_size{760, 320};
constexpr engine::Vec2 time_at{0, -280}, time_size{240, 200};
constexpr engine::Vec2 close_at{355, 405};
constexpr int headline_text = 60, time_text = 96;

}  // namespace

HouseAdScreen& HouseAdScreen::find_or_create(engine::Engine& engine) {
    if (GameObject* existing = engine.find_any(object_name)) {
        if (auto* screen = existing->get_component<HouseAdScreen>()) return *screen;
    }
    window_kit::WindowKit kit(engine);
    // Opaque and hit-taking, so the game beneath neither shows nor takes taps.
    GameObject& root = kit.screen(object_name, palette::meadow);
    engine.dont_destroy_on_load(root);
    GameObject& card = kit.paper("house_ad_card", root, card_at, card_size);
    kit.picture("house_ad_heart", card, "heart", heart_at, heart_size);
    engine::Text& headline =
        kit.text("house_ad_headline", card, "", headline_at, headline_size, headline_text);
    GameObject& plate = kit.plate("house_ad_time_plate", card, time_at, time_size, palette::butter);
    engine::Text& time_left = kit.text("house_ad_time", plate, "", {0, 4}, time_size, time_text);
    engine::Button& button = kit.close_button(close_button_name, card, close_at);

    auto& screen = root.add_component<HouseAdScreen>();
    screen.headline_ = &headline;
    screen.time_left_ = &time_left;
    button.add_listener([&screen](GameObject&) { screen.close(); });
    root.set_active(false);
    return screen;
}

void HouseAdScreen::play(const std::string& headline, double seconds, ShowDone done) {
    // A set callback is also what marks the screen as taken.
    done_ = done ? std::move(done) : [](const AdResult&) {};
    headline_->text = headline;
    game_object().set_active(true);
    game_object().set_as_last_sibling();
    countdown_ = start_routine(count_down(seconds));
}

void HouseAdScreen::close() {
    if (busy()) finish(AdResult::skipped);
}

engine::Routine HouseAdScreen::count_down(double seconds) {
    double left = seconds;
    while (left > 1e-9) {
        time_left_->text = std::to_string(static_cast<int>(std::ceil(left - 1e-9)));
        double step = std::min(1.0, left);
        co_await engine::real_seconds(step);
        left -= step;
    }
    finish(AdResult::completed);
}

void HouseAdScreen::finish(AdResult result) {
    ShowDone done = std::move(done_);
    done_ = nullptr;
    countdown_.stop();
    game_object().set_active(false);
    // Last, since the game may show the next ad from here.
    done(result);
}

}  // namespace platform
