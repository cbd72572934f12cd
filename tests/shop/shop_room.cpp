/*
 * Runs the home room without a display and lets tests act on it. The constructor clears the
 * statics and registers the scenes, so that open_room can load the boot scene, apply a test's
 * profile and then load the room. Taps and presses need a room opened first and move the engine on
 * by frames. The log readers share one mark, which open_room sets past the lines written while
 * loading.
 */
#include "tests/shop/shop_room.h"

#include "core/GameClock.h"
#include "core/SceneIndex.h"
#include "core/logo.h"
#include "core/scenes/CoreScenes.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/scene/HomeScene.h"
#include "shop/Admob.h"
#include "shop/Sns_share.h"
#include "shop/scene/ShopScene.h"
#include "shop/shop.h"
#include "tests/shop/signed_in_account.h"
#include "tests/support/SceneReading.h"

namespace {

// The fixed seed and start time make runs repeatable. The device starts at the same date and hour
// as the fixture's server clock.
engine::EngineConfig config() {
    engine::EngineConfig c;
    c.seed = 7;
    c.device_start_local = {2026, 3, 1, 10, 0, 0};
    return c;
}

}  // namespace

ShopRoomTest::ShopRoomTest() : engine(config()) {
    // What a run keeps in statics starts afresh, as in a new process.
    GameClock::today_inDate = "";
    shop::tap_tamp = shop::inter_tamp = shop::house_tamp = shop::food_tamp = shop::clothes_tamp = "";
    shop::temp_num = shop::video_num = 0;
    RoomShop::temp_deco_one = RoomShop::deco_num = 0;
    Sns_share::shar_result = "";
    Ads::rewards.clear();
    logo::game_play_num = 0;
    // The backend is a member and therefore already built when this body runs.
    backend::set_current(&backend);
    engine.scenes().register_scene(scene_index::logo, "logo", build_logo_scene);
    shop_scene::extend_home_scene();
    engine.scenes().register_scene(scene_index::home, "home", build_home_scene);
}

// This body runs before the members are destroyed, so the current backend is withdrawn while the
// object still exists.
ShopRoomTest::~ShopRoomTest() { backend::set_current(nullptr); }

void ShopRoomTest::open_room(const std::function<void()>& profile) {
    engine.open_scene_now(scene_index::logo);
    logo::dog_first = 1;
    // The profile is changed between the two scenes: after the boot scene has written its values,
    // which would replace earlier changes, and before the room is built from them. It also comes
    // after dog_first, so a test can override that.
    if (profile) profile();
    engine.open_scene_now(scene_index::home);
    // The holder survives scene changes, so a second open_room finds the account in place and must
    // not add another.
    if (!Account::scrip) {
        engine::GameObject& holder = engine.create_object("signed_in_account");
        holder.add_component<SignedInAccount>();
        engine.dont_destroy_on_load(holder);
    }
    frames(2);
    log_read_ = engine.log().all_lines().size();
}

void ShopRoomTest::frames(int count) { engine.run_frames(count); }

void ShopRoomTest::seconds(double duration) { engine.run_seconds(duration); }

engine::GameObject* ShopRoomTest::shown(std::string_view name) const { return engine.find(name); }

void ShopRoomTest::tap_at(engine::Vec2 point) {
    engine.input().press(point);
    // Press and release fall in separate steps, so that the engine sees the pointer down in one
    // frame and up in the next.
    engine.step();
    engine.input().release(point);
    engine.step();
}

void ShopRoomTest::tap(std::string_view name) {
    engine::GameObject* o = shown(name);
    // A fatal assertion leaves only this helper; the calling test goes on after the failure is
    // recorded.
    ASSERT_NE(o, nullptr) << "nothing shown is named " << name;
    tap_at(o->world_center());
}

std::string ShopRoomTest::text(std::string_view name) const { return scene_reading::text_of(engine, name); }

std::vector<std::string> ShopRoomTest::new_log(std::string_view prefix) {
    return scene_reading::new_log_lines(engine, log_read_, prefix);
}

std::vector<int> ShopRoomTest::messages() {
    std::vector<int> numbers;
    // The prefix has 8 characters, so "message 31" gives 31. Text that does not start with a
    // number there makes stoi throw.
    for (const std::string& line : new_log("message ")) numbers.push_back(std::stoi(line.substr(8)));
    return numbers;
}

void ShopRoomTest::press(std::string_view name) {
    engine::GameObject* o = shown(name);
    ASSERT_NE(o, nullptr) << "nothing shown is named " << name;
    auto* button = o->get_component<engine::Button>();
    ASSERT_NE(button, nullptr) << name << " is no button";
    // The click is called directly and no pointer input is made, so this does not show that the
    // button can be reached by a tap.
    button->click();
    frames(1);
}

void ShopRoomTest::open_shop(const std::string& tab, const std::string& sub_tab) {
    // An open window is kept, so the call can be repeated. The cash tab gets no tap of its own.
    if (!is_shown("shop_win")) tap("shop");
    if (tab != "cash") tap(tab + "_tab");
    if (!sub_tab.empty()) tap(sub_tab + "_sub_tab");
}
