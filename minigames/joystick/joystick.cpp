/*
 * Turns pointer events and held keys into one steering vector and keeps the knob in line with it.
 * The finger's input is stored in inputVector by OnDrag, while the keys are read afresh on each
 * call and stored nowhere. held_ decides who places the knob: update leaves it alone while a
 * pointer is down. The controller reads inputVector on each update and moves its object against
 * it.
 */
#include "minigames/joystick/joystick.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"

namespace {

// v scaled to length 1, or zero when it is 1e-5 long or less.
engine::Vec2 normalized(engine::Vec2 v) {
    const float length = v.length();
    return length > 1e-5f ? v * (1 / length) : engine::Vec2{};
}

bool pushed(engine::Vec2 v) { return v.x != 0 || v.y != 0; }

}  // namespace

void joystick::start() {
    bgImg = &game_object();
    if (!joystickImg) joystickImg = game_object().child_count() > 0 ? game_object().child(0) : nullptr;
}

engine::Vec2 joystick::keys() const {
    if (!arrow_keys) return {};
    const engine::Input& input = engine::Engine::current().input();
    auto held = [&input](const char* a, const char* b) { return input.key_held(a) || input.key_held(b); };
    engine::Vec2 push{};
    if (held("Left", "a")) push.x -= 1;
    if (held("Right", "d")) push.x += 1;
    if (held("Down", "s")) push.y -= 1;
    if (held("Up", "w")) push.y += 1;
    // Opposite keys cancel to 0. A diagonal such as (1, 1) is 1.41 long and is cut to about (0.71,
    // 0.71), so it pushes no harder than a single key.
    return push.length() > 1 ? normalized(push) : push;
}

engine::Vec2 joystick::axes() const {
    const engine::Vec2 push = keys();
    return pushed(push) ? push : engine::Vec2{inputVector.x, inputVector.y};
}

bool joystick::touched() const { return held_ || pushed(keys()); }

void joystick::show_knob(engine::Vec2 input) {
    if (!joystickImg || !bgImg) return;
    const engine::Vec2 size = bgImg->size();
    joystickImg->set_local_position({input.x * size.x / 3, input.y * size.y / 3, 0});
}

void joystick::update() {
    if (!arrow_keys || held_) return;
    show_knob(keys());
}

void joystick::on_disable() {
    held_ = false;
    inputVector = {0, 0, 0};
}

void joystick::OnDrag(engine::PointerEventData& ped) {
    if (!bgImg) return;
    const engine::Vec2 size = bgImg->size();
    if (size.x <= 0 || size.y <= 0) return;
    const engine::Vec2 local = bgImg->world_transform().inverse().apply(ped.position);
    // Half the background's size counts as 1: on a 300 wide image a point 75 right of the centre
    // gives 0.5, and show_knob puts the knob at 0.5 * 300 / 3 = 50.
    engine::Vec2 input{2 * local.x / size.x, 2 * local.y / size.y};
    if (input.length() > 1) input = normalized(input);
    inputVector = {input.x, input.y, 0};
    show_knob(input);
}

void joystick::OnPointerDown(engine::PointerEventData& ped) {
    held_ = true;
    OnDrag(ped);
}

void joystick::OnPointerUp(engine::PointerEventData&) {
    held_ = false;
    inputVector = {0, 0, 0};
    show_knob({});
}

void joystick_controller::poolInput() {
    if (!joystick_ || !_transform) return;
    const engine::Vec2 d = normalized({-joystick_->inputVector.x, -joystick_->inputVector.y});
    const float step = move_speed * engine::delta_time();
    // In the object's own axes: turned as it is.
    const engine::Vec3 at = _transform->local_position();
    const float turn = _transform->local_rotation() * 3.14159265358979323846f / 180;
    // With the object turned by 90 degrees, a stick pushed right gives d = (-1, 0) and along = (0,
    // -1).
    const engine::Vec2 along{d.x * std::cos(turn) - d.y * std::sin(turn),
                             d.x * std::sin(turn) + d.y * std::cos(turn)};
    _transform->set_local_position({at.x + along.x * step, at.y + along.y * step, at.z});
}
