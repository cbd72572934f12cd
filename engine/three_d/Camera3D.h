#pragma once
// A camera of the 3-D layer: its object's placement (world_matrix) puts it in
// the world, looking along its own +z with +y up and +x to the right, and it
// shows what it sees in a rectangle of the canvas (the whole canvas unless
// set). Orthographic: the view is 2 x orthographic_size world units high.
// Perspective: field_of_view degrees high. Either shows only what lies
// between near_clip and far_clip ahead of it.
#include <optional>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/three_d/Matrix4.h"

namespace engine {

class Camera3D : public Component {
  public:
    enum class Projection { orthographic, perspective };

    Projection projection = Projection::orthographic;
    float orthographic_size = 5;  // half the view's height, world units
    float field_of_view = 60;     // degrees, top to bottom
    float near_clip = 0.3f;
    float far_clip = 1000;
    Vec2 viewport_min{-540, -960};  // canvas units
    Vec2 viewport_max{540, 960};

    bool orthographic() const { return projection == Projection::orthographic; }
    float aspect() const;  // viewport width / height
    // World size of the view (orthographic; at distance 1 for a perspective one).
    float world_height() const;
    float world_width() const { return world_height() * aspect(); }

    struct Projected {
        Vec2 canvas;  // canvas units
        float depth;  // distance along the view, world units
    };
    // Where a world point shows; nothing when it lies outside the depth range.
    std::optional<Projected> project(Vec3 world) const;
    // World to the camera's own space (+z ahead).
    Matrix4 view_matrix() const;
};

}  // namespace engine
