/*
 * Builds, combines, applies and inverts the matrices that place objects and cameras. placement()
 * multiplies the single-step matrices together, and inverse_placement() undoes such a product.
 * Each builder starts from the identity and sets just the cells it needs.
 */
#include "engine/three_d/Matrix4.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

void sin_cos(float degrees, float& s, float& c) {
    const double radians = degrees * std::numbers::pi / 180.0;
    s = static_cast<float>(std::sin(radians));
    c = static_cast<float>(std::cos(radians));
}

}  // namespace

// The move sits in the fourth column, which apply_point adds and apply_vector leaves out.
Matrix4 Matrix4::translation(Vec3 t) {
    Matrix4 r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4 Matrix4::scaling(Vec3 s) {
    Matrix4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Matrix4 Matrix4::rotation_x(float degrees) {
    float s, c;
    sin_cos(degrees, s, c);
    Matrix4 r;
    r.m[1][1] = c;
    r.m[1][2] = -s;
    r.m[2][1] = s;
    r.m[2][2] = c;
    return r;
}

// The signs sit the other way round than for x and z: 90 degrees turns +z to +x, while rotation_x
// takes +y to +z and rotation_z takes +x to +y.
Matrix4 Matrix4::rotation_y(float degrees) {
    float s, c;
    sin_cos(degrees, s, c);
    Matrix4 r;
    r.m[0][0] = c;
    r.m[0][2] = s;
    r.m[2][0] = -s;
    r.m[2][2] = c;
    return r;
}

Matrix4 Matrix4::rotation_z(float degrees) {
    float s, c;
    sin_cos(degrees, s, c);
    Matrix4 r;
    r.m[0][0] = c;
    r.m[0][1] = -s;
    r.m[1][0] = s;
    r.m[1][1] = c;
    return r;
}

// The rightmost factor acts on a point first, so reordering these changes where scaled or turned
// objects end up.
Matrix4 Matrix4::placement(Vec3 position, Vec3 rotation_degrees, Vec3 scale) {
    return translation(position) * rotation_y(rotation_degrees.y) * rotation_x(rotation_degrees.x) *
           rotation_z(rotation_degrees.z) * scaling(scale);
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[i][k] * o.m[k][j];
            r.m[i][j] = sum;
        }
    }
    return r;
}

// The bottom row is not read, which holds for placements, where it stays 0, 0, 0, 1.
Vec3 Matrix4::apply_point(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Matrix4::apply_vector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4 Matrix4::inverse_placement() const {
    // The 3 x 3 part by its adjugate, the translation moved back through it.
    const auto& a = m;
    const float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                      a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                      a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    // For a placement the determinant is the product of the three scales, so a very small scale
    // counts as zero too: 0.00005 on each axis gives about 1.25e-13 and returns the identity.
    if (std::abs(det) < 1e-12f) return {};
    Matrix4 r;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) / det;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) / det;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) / det;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) / det;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / det;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) / det;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) / det;
    // Undoing "turn and scale, then move by t" needs -t taken through the inverted 3 x 3 part, so
    // that part must be filled first. With scale 2 and position x 10, the inverse has scale 0.5
    // and move -5.
    const Vec3 t = r.apply_vector({a[0][3], a[1][3], a[2][3]});
    r.m[0][3] = -t.x;
    r.m[1][3] = -t.y;
    r.m[2][3] = -t.z;
    return r;
}

}  // namespace engine
