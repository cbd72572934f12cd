/*
 * Turns a finger on the stick or held keys into one direction of length 1 at most. Pointer events
 * store the drag in input_ and held_, the keys are read afresh on each call, and axes() and
 * touched() combine the two.
 */
#include "minigames/car_chase/car_joystick.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"

namespace {

// Only longer vectors are shortened: (1, 1) becomes about (0.71, 0.71). Zero returns unchanged, so
// there is no division by a zero length.
engine::Vec2 at_most_one(engine::Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length <= 1) return v;
    return {v.x / length, v.y / length};
}

}  // namespace

engine::Vec2 car_joystick::keys() const {
    const engine::Input& input = engine::Engine::current().input();
    auto held = [&input](const char* a, const char* b) { return input.key_held(a) || input.key_held(b); };
    engine::Vec2 push{};
    if (held("Left", "a")) push.x -= 1;
    if (held("Right", "d")) push.x += 1;
    if (held("Down", "s")) push.y -= 1;
    if (held("Up", "w")) push.y += 1;
    return at_most_one(push);
}

engine::Vec2 car_joystick::axes() const {
    const engine::Vec2 push = keys();
    // Keys win over the drag; opposite keys cancel to zero and leave the drag in force.
    return push.x != 0 || push.y != 0 ? push : input_;
}

bool car_joystick::touched() const {
    const engine::Vec2 push = keys();
    return held_ || push.x != 0 || push.y != 0;
}

void car_joystick::point_at(engine::Vec2 canvas_point) {
    const engine::Vec2 centre = game_object().world_center();
    const engine::Vec2 size = game_object().size();
    // Measured in base sizes from the centre, so the edge is at 0.5 and is doubled to 1. On a base
    // 300 wide, a point 75 to the right gives 0.25, an input of 0.5 and a knob offset of 50.
    const engine::Vec2 local{(canvas_point.x - centre.x) / size.x, (canvas_point.y - centre.y) / size.y};
    input_ = at_most_one({2 * local.x, 2 * local.y});
    knob->set_local_position({input_.x * size.x / 3, input_.y * size.y / 3, 0});
}

void car_joystick::on_pointer_down(engine::PointerEventData& event) {
    held_ = true;
    point_at(event.position);
}

void car_joystick::on_drag(engine::PointerEventData& event) { point_at(event.position); }

void car_joystick::on_pointer_up(engine::PointerEventData&) {
    held_ = false;
    input_ = {};
    knob->set_local_position({0, 0, 0});
}

void car_joystick::update() {
    // The knob shows the keys' push too.
    const engine::Vec2 push = keys();
    // While the stick is held the knob belongs to the finger, so the keys move it only when it is
    // free.
    if (!held_ && (push.x != 0 || push.y != 0)) {
        const engine::Vec2 size = game_object().size();
        knob->set_local_position({push.x * size.x / 3, push.y * size.y / 3, 0});
    } else if (!held_) {
        knob->set_local_position({0, 0, 0});
    }
}

// GameOver hides the stick, perhaps under a finger; clearing here keeps an old push from outliving
// it.
void car_joystick::on_disable() {
    held_ = false;
    input_ = {};
}
