#include "platform/ads/HouseAdScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace platform {

namespace {

using engine::Color;
using engine::GameObject;

engine::Text& add_text(engine::Engine& engine, GameObject& parent, const char* name, std::string text,
                       engine::Vec3 at, engine::Vec2 box, int size) {
    GameObject& object = engine.create_object(name, &parent);
    object.set_local_position(at);
    object.set_size(box);
    auto& label = object.add_component<engine::Text>(std::move(text), size);
    label.color = Color{1, 1, 1, 1};
    return label;
}

}  // namespace

HouseAdScreen& HouseAdScreen::find_or_create(engine::Engine& engine) {
    if (GameObject* existing = engine.find_any(object_name)) {
        if (auto* screen = existing->get_component<HouseAdScreen>()) return *screen;
    }
    GameObject& root = engine.create_object(object_name);
    engine.dont_destroy_on_load(root);
    root.set_size({1080, 1920});
    // Opaque and hit-taking, so the game beneath neither shows nor takes taps.
    root.add_component<engine::Image>().color = Color{0.09f, 0.11f, 0.18f, 1};

    engine::Text& headline = add_text(engine, root, "house_ad_headline", "", {0, 220}, {960, 480}, 72);
    engine::Text& time_left = add_text(engine, root, "house_ad_time", "", {0, -320}, {400, 200}, 120);

    GameObject& close = engine.create_object(close_button_name, &root);
    close.set_size({150, 150});
    close.set_local_position({435, 845});
    close.add_component<engine::Image>().color = Color{1, 1, 1, 0.25f};
    auto& button = close.add_component<engine::Button>();
    add_text(engine, close, "house_ad_close_label", "X", {0, 0}, {150, 150}, 72);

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
