// The walk's two views: the gyroscope turning the camera view, the switch to the flat view with its
// arrows and scroll, and the falling leaves.
#include "engine/Engine.h"
#include "opening_walk/take_a_walk.h"
#include "opening_walk/view/SpotCollider.h"
#include "opening_walk/view/ViewCamera.h"
#include "opening_walk/walk_view.h"

// The scroll loop is started by the first switch only, so a second switch in one visit does not pan
// the background twice as fast.
void take_a_walk::camera_off() {
    flat_view_ = true;
    right = left = up = down = false;
    if (direct_group) direct_group->set_active(true);
    if (back_group) back_group->set_active(true);
    if (!direction_loop_.running()) direction_loop_ = start_routine(direction());
    place_check(stock().count());
}

engine::Routine take_a_walk::shake_ani() {
    engine::Input& input = engine::Engine::current().input();
    for (;;) {
        const engine::Quaternion a = input.gyro_attitude;
        const engine::Quaternion turned{-a.x, -a.y, a.z, a.w};
        if (camera) camera->rotation = turned;
        for (engine::GameObject* spot : place) {
            if (auto* collider = spot ? spot->get_component<SpotCollider>() : nullptr)
                collider->rotation = turned;
        }
        co_await engine::seconds(0.1);
    }
}

void take_a_walk::on_direction(engine::GameObject& obj) {
    const std::string& arrow = obj.name();
    if (arrow == "right") right = true;
    if (arrow == "left") left = true;
    if (arrow == "up") up = true;
    if (arrow == "down") down = true;
}

void take_a_walk::off_direction(engine::GameObject& obj) {
    const std::string& arrow = obj.name();
    if (arrow == "right") right = false;
    if (arrow == "left") left = false;
    if (arrow == "up") up = false;
    if (arrow == "down") down = false;
}

engine::Routine take_a_walk::direction() {
    for (;;) {
        if (back_group)
            back_group->set_local_position(
                walk_view::scrolled(back_group->local_position(), right, left, up, down));
        co_await engine::next_frame();
    }
}

engine::Routine take_a_walk::falling_ani() {
    engine::Random& random = engine::effect_random();
    for (;;) {
        if (effct_st == "true") {
            if (engine::GameObject* leaf = GetPooledObject_falling()) {
                leaf->set_local_position({static_cast<float>(random.range_int(-300, 1400)), 0, 100});
                leaf->set_active(true);
            }
            co_await engine::seconds(random.range_float(0.1f, 0.7f));
        }
        co_await engine::next_frame();
    }
}
