/*
 * Finds which search spot a tap meets by testing the camera's ray against a ball around each spot.
 * raycast_spots gets the ray from ViewCamera and keeps the smallest distance that is not negative.
 */
#include "opening_walk/view/SpotCollider.h"

#include <cmath>

#include "engine/Engine.h"
#include "opening_walk/view/ViewCamera.h"

// The direction must have length 1, or the projection is not a distance. With radius 600 and a
// centre 1000 straight ahead, the ray enters at 400.
float SpotCollider::hit_distance(engine::Vec3 origin, engine::Vec3 direction) const {
    engine::Vec3 to_centre = game_object().position() - origin;
    float along = to_centre.x * direction.x + to_centre.y * direction.y + to_centre.z * direction.z;
    float centre_sq = to_centre.x * to_centre.x + to_centre.y * to_centre.y + to_centre.z * to_centre.z;
    float miss_sq = centre_sq - along * along;
    if (miss_sq > radius * radius) return -1;
    float half_chord = std::sqrt(radius * radius - miss_sq);
    float near = along - half_chord;
    // From inside the ball the entry lies behind the origin, so the exit is returned. A ball
    // wholly behind gives a negative exit, which the caller rejects.
    return near >= 0 ? near : along + half_chord;
}

engine::GameObject* raycast_spots(const ViewCamera& camera, engine::Vec2 canvas_point) {
    engine::Vec3 origin = camera.game_object().position();
    engine::Vec3 direction = camera.ray_direction(canvas_point);
    engine::GameObject* nearest = nullptr;
    float nearest_distance = 0;
    for (engine::GameObject* root : engine::Engine::current().active_scene().root_objects()) {
        for (SpotCollider* spot : root->get_components_in_children<SpotCollider>()) {
            float d = spot->hit_distance(origin, direction);
            if (d >= 0 && (!nearest || d < nearest_distance)) {
                nearest = &spot->game_object();
                nearest_distance = d;
            }
        }
    }
    return nearest;
}
