/*
 * Slides a block back and forth between two points at a steady speed, whatever the frame rate.
 */
#include "minigames/stacking/BlockScript.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"

namespace {

float distance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

void BlockScript::setPositions(engine::Vec3 point1, engine::Vec3 point2) {
    pointA = point1;
    pointB = point2;
    // The block heads for pointA first, wherever it stands.
    target = pointA;
}

void BlockScript::update() {
    if (!sliding) return;
    const engine::Vec3 at = game_object().local_position();
    if (distance(at, target) < 0.1f) target = target == pointB ? pointA : pointB;
    const float step = speed * engine::Engine::current().clock().delta_time();
    const float left = distance(at, target);
    // Landing on the target when the step would reach it prevents overshooting, and keeps a
    // distance of 0 out of the division.
    game_object().set_local_position(left <= step ? target : at + (target - at) * (step / left));
}
