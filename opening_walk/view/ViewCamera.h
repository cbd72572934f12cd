#pragma once
// A camera looking into the walk's 3-D space: the search spots of the camera view stand around it and
// the gyroscope turns it. It sits at its object's position; with no rotation it looks along +z with +y
// up and +x to the right. The canvas (1080 x 1920 units, origin at the centre) is its picture: a canvas
// point names a ray from the camera, and a point in front of the camera lands on one canvas point.
#include <optional>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/object/Component.h"

enum class ClearFlags { skybox, solid_color, depth_only, nothing };

class ViewCamera : public engine::Component {
  public:
    engine::Quaternion rotation{};
    float field_of_view = 60;  // vertical, degrees
    float near_clip_plane = 0.3f;
    float far_clip_plane = 100000;
    bool orthographic = false;
    int culling_mask = ~0;  // one bit per layer
    ClearFlags clear_flags = ClearFlags::skybox;

    // The picture's size in screen pixels and its width over its height.
    int pixel_height() const;
    float aspect() const;

    // Unit direction, in world space, of the ray through a canvas point.
    engine::Vec3 ray_direction(engine::Vec2 canvas_point) const;
    // Where a world point shows on the canvas, and how many canvas units one world unit there spans;
    // none when the point lies behind the near plane.
    struct Projection {
        engine::Vec2 canvas_point;
        float units_per_world_unit;
    };
    std::optional<Projection> project(engine::Vec3 world_point) const;

  private:
    float focal_length() const;
};

// Quaternion helpers of the walk's 3-D space.
engine::Vec3 rotate(const engine::Quaternion& q, engine::Vec3 v);
engine::Quaternion inverse(const engine::Quaternion& q);
