/*
 * Sets up a known profile, builds the home room on a headless engine and plays the player's part
 * in it. SetUp fills the profile, a test may then change it, and open_room or reopen_room builds
 * the scene, queues the pets' first draws and runs one frame. The input helpers find objects by
 * name and step the engine after each input event, so their effects can be checked as soon as they
 * return.
 */
#include "room_fixture.h"

#include "core/SceneIndex.h"
#include "core/WornItems.h"
#include "core/logo.h"
#include "home/scene/HomeScene.h"
#include "pets/Dog.h"
#include "pets/cat.h"

RoomTest::RoomTest() : engine(engine::EngineConfig{}) {}

RoomTest::~RoomTest() = default;

void RoomTest::SetUp() {
    logo::language = "English";
    logo::help_status = false;
    logo::clear_lists();
    WornItems::clothes_select = WornItems::neck_select = WornItems::hat_select = 0;
    WornItems::cat_clothes_select = WornItems::cat_neck_select = WornItems::cat_hat_select = 0;
    logo::dog_first = 1;
    logo::cat_first = 0;
    logo::dog_name = "Bori";
    logo::level = 2;
    logo::temp_level = 2;
    logo::side_menu = "true";
    logo::scene = "game";
    // With the last time set to now there is no time away to catch up on, and the needs start at
    // the values given below.
    logo::last_time = engine.device_clock().now_local().to_text();
    for (ProfileFloat* need : {&logo::hungry, &logo::energy, &logo::feel, &logo::dirty, &logo::cat_hungry,
                               &logo::cat_energy, &logo::cat_feel, &logo::cat_dirty}) {
        *need = 0.9f;
    }
    logo::interior_location_x = logo::default_interior_location_x;
    logo::interior_location_y = logo::default_interior_location_y;
    // The lists are filled in memory first and then stored by their _set calls; reopen_room()
    // depends on the stored copy.
    logo::interior_location_set();
    logo::pocket = {"food_2", "biscuit_1", "", "", "", "", ""};
    logo::pocket_num = {3, 2, 0, 0, 0, 0, 0};
    logo::pocket_set();
    logo::pocket_cash = {"energy", "expx2", "", "", ""};
    logo::pocket_cash_num = {1, 1, 0, 0, 0};
    logo::pocket_cash_set();
    Dog::dog_status = "basic";
    cat::cat_status = "basic";
}

void RoomTest::open_room() {
    engine.scenes().register_scene(scene_index::home, "home", build_home_scene);
    start_room();
}

void RoomTest::reopen_room() {
    logo::clear_lists();
    start_room();
}

void RoomTest::start_room() {
    // The draws are queued between building the scene and its first frame. They are taken in
    // order, so with the cat the queue reads 1, 60, 60, 1, 60, 60.
    engine.open_scene_now(scene_index::home);
    // The dog looks at its energy first, finds it fine and sits, then rests a minute; so does the cat.
    engine.random().queue_next(1);
    engine.random().queue_next(60);
    if (logo::cat_first == 1) {
        for (int draw : {60, 1, 60, 60}) engine.random().queue_next(draw);
    }
    engine.step();
}

// Falls back to find_any so that shown() can also answer for hidden objects. A missing name
// throws, so a misspelt one cannot pass as "not shown".
engine::GameObject& RoomTest::object(std::string_view name) const {
    engine::GameObject* o = engine.find(name);
    if (!o) o = engine.find_any(name);
    if (!o) throw std::runtime_error("no object named " + std::string(name));
    return *o;
}

bool RoomTest::shown(std::string_view name) const { return object(name).active_in_hierarchy(); }

// The point is read once, before the press, so the release lands on the same spot even if the
// press moves or hides the object.
void RoomTest::tap(std::string_view name) {
    engine::Vec2 at = object(name).world_center();
    engine.input().press(at);
    engine.step();
    engine.input().release(at);
    engine.step();
}

void RoomTest::drag(std::string_view from, engine::Vec2 to) { drag(object(from), to); }

void RoomTest::drag(engine::GameObject& from, engine::Vec2 to) {
    engine::Vec2 at = from.world_center();
    engine.input().press(at);
    engine.step();
    // Starting at 1 and ending at 8 makes the last move land exactly on `to`: from x 0 to 200 the
    // moves go 25, 50 and so on up to 200.
    for (int i = 1; i <= 8; ++i) {
        float t = static_cast<float>(i) / 8;
        engine.input().move({at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t});
        engine.step();
    }
    engine.input().release(to);
    engine.step();
}

void RoomTest::back() {
    engine.input().back();
    engine.step();
}

std::vector<int> RoomTest::messages() {
    std::vector<int> numbers;
    const auto& lines = engine.log().all_lines();
    // log_seen_ moves past other lines too, so no line is read twice. The 8 is the length of
    // "message ": "message 6" gives 6.
    for (; log_seen_ < lines.size(); ++log_seen_) {
        if (lines[log_seen_].starts_with("message "))
            numbers.push_back(std::stoi(lines[log_seen_].substr(8)));
    }
    return numbers;
}
