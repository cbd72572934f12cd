#pragma once
// A 4 x 4 matrix for the small 3-D layer: placements (translate, turn, scale)
// and the cameras' projections. Points are columns; a * b applies b first.
#include "engine/core/Math.h"

namespace engine {

struct Matrix4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};  // m[row][column]

    static Matrix4 translation(Vec3 t);
    static Matrix4 scaling(Vec3 s);
    // Turns by degrees about one axis, counter-clockwise looking down the axis.
    static Matrix4 rotation_x(float degrees);
    static Matrix4 rotation_y(float degrees);
    static Matrix4 rotation_z(float degrees);
    // A placement: scale, then turn about z, x and y in that order, then move.
    static Matrix4 placement(Vec3 position, Vec3 rotation_degrees, Vec3 scale);

    Matrix4 operator*(const Matrix4& o) const;
    Vec3 apply_point(Vec3 p) const;   // with the translation
    Vec3 apply_vector(Vec3 v) const;  // without it
    // The inverse of a placement (translate, turn, scale); a zero scale
    // inverts to the identity so that nothing divides by zero.
    Matrix4 inverse_placement() const;
};

}  // namespace engine
