/*
 * Builds the textured triangles of an image from two independent shapes: a slice grid, which pairs
 * position lines with texture lines, and a fill region, a list of convex polygons. image_mesh()
 * cuts each grid cell by each polygon and reads the texture coordinates off the grid, so a partial
 * fill uncovers the picture without stretching it. fit_aspect() changes the rectangle itself, so
 * it has to run before either shape is made from it.
 */
#include "engine/render/ImageMesh.h"

#include <numbers>

namespace engine {

namespace {

// Positive when p lies left of the line from a to b, negative to the right, 0 on it.
float cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

float signed_area(const Polygon& poly) {
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Sutherland-Hodgman: the part of `subject` inside the convex `clip`.
Polygon clip_convex(Polygon subject, const Polygon& clip) {
    // Makes the inside positive for either winding of the clip polygon.
    float orientation = signed_area(clip) >= 0 ? 1.0f : -1.0f;
    for (size_t e = 0; e < clip.size() && !subject.empty(); ++e) {
        Vec2 a = clip[e], b = clip[(e + 1) % clip.size()];
        Polygon kept;
        for (size_t i = 0; i < subject.size(); ++i) {
            Vec2 p = subject[i], q = subject[(i + 1) % subject.size()];
            float dp = cross(a, b, p) * orientation, dq = cross(a, b, q) * orientation;
            if (dp >= 0) kept.push_back(p);
            // The side from p to q crosses the clip line here; with dp = 3 and dq = -1 the cut
            // lies 3 / 4 of the way to q. One of the two is negative and the other is not, so dp -
            // dq is never 0.
            if ((dp >= 0) != (dq >= 0)) kept.push_back(p + (q - p) * (dp / (dp - dq)));
        }
        subject = std::move(kept);
    }
    return subject;
}

Polygon rect_polygon(Vec2 min, Vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

Vec2 direction(float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(r), std::sin(r)};
}

// The wedge of angles [from, to] (degrees, counter-clockwise) around a pivot,
// as triangles of at most 90 degrees each, long enough to reach past the
// rectangle.
std::vector<Polygon> wedge(Vec2 pivot, float from, float to, float reach) {
    std::vector<Polygon> pieces;
    // The small allowance keeps a rounding error from adding a sliver: 270 degrees gives 3 pieces,
    // not 4.
    int count = std::max(1, static_cast<int>(std::ceil((to - from) / 90.0f - 1e-4f)));
    float step = (to - from) / count;
    for (int i = 0; i < count; ++i) {
        float a = from + step * i, b = a + step;
        pieces.push_back({pivot, pivot + direction(a) * reach, pivot + direction(b) * reach});
    }
    return pieces;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Where along a grid line a coordinate lies, as the matching texture coordinate.
float map_axis(const std::vector<float>& from, const std::vector<float>& to, float value) {
    for (size_t i = 0; i + 1 < from.size(); ++i) {
        // The last segment also takes values beyond the grid; a segment of no width returns its
        // first texture line instead of dividing by 0.
        if (value <= from[i + 1] || i + 2 == from.size()) {
            float span = from[i + 1] - from[i];
            return span == 0 ? to[i] : lerp(to[i], to[i + 1], (value - from[i]) / span);
        }
    }
    return to.front();
}

}  // namespace

SliceGrid SliceGrid::whole(Vec2 min, Vec2 max) { return {{min.x, max.x}, {0, 1}, {min.y, max.y}, {1, 0}}; }

SliceGrid SliceGrid::nine(Vec2 min, Vec2 max, float border, float border_uv) {
    // A card smaller than its corners shrinks them to fit.
    float bx = std::min(border, (max.x - min.x) / 2), by = std::min(border, (max.y - min.y) / 2);
    // A 100 x 40 rectangle with border 30 gets min(30, 50, 20) = 20, one size for both axes so
    // that the corners stay square.
    float b = std::max(0.0f, std::min(bx, by));
    return {{min.x, min.x + b, max.x - b, max.x},
            {0, border_uv, 1 - border_uv, 1},
            {min.y, min.y + b, max.y - b, max.y},
            {1, 1 - border_uv, border_uv, 0}};
}

std::vector<Polygon> fill_region(const FillSpec& fill, Vec2 min, Vec2 max) {
    float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0) return {};
    if (amount >= 1) return {rect_polygon(min, max)};
    Vec2 size = max - min;
    switch (fill.method) {
        case FillMethod::horizontal: {
            float w = size.x * amount;
            return {fill.origin == 1 ? rect_polygon({max.x - w, min.y}, max)
                                     : rect_polygon(min, {min.x + w, max.y})};
        }
        case FillMethod::vertical: {
            float h = size.y * amount;
            return {fill.origin == 1 ? rect_polygon({min.x, max.y - h}, max)
                                     : rect_polygon(min, {max.x, min.y + h})};
        }
        default:
            break;
    }
    Vec2 pivot;
    float start, span;
    // Wraps any origin into 0 to 3, negative ones too: -1 becomes 3.
    int origin = ((fill.origin % 4) + 4) % 4;
    Vec2 mid = (min + max) * 0.5f;
    if (fill.method == FillMethod::radial_90) {
        // Corners: lower left, upper left, upper right, lower right.
        const Vec2 corners[] = {min, {min.x, max.y}, max, {max.x, min.y}};
        const float starts[] = {0, -90, 180, 90};
        pivot = corners[origin];
        start = starts[origin];
        span = 90;
    } else if (fill.method == FillMethod::radial_180) {
        // Edges: bottom, left, top, right.
        const Vec2 edges[] = {{mid.x, min.y}, {min.x, mid.y}, {mid.x, max.y}, {max.x, mid.y}};
        const float starts[] = {0, -90, 180, 90};
        pivot = edges[origin];
        start = starts[origin];
        span = 180;
    } else {
        // From the centre towards the bottom, right, top or left edge.
        const float towards[] = {-90, 0, 90, 180};
        pivot = mid;
        start = towards[origin];
        span = 360;
    }
    // Counter-clockwise fills grow from the start of the range, clockwise ones
    // from its end (a full turn ends where it starts).
    float swept = span * amount;
    // With radial_90 at the lower left and amount 0.5, swept is 45: a clockwise fill covers 45 to
    // 90 degrees, the other 0 to 45.
    float from = fill.clockwise ? start + span - swept : start;
    // The far side of a 90 degree piece comes as near to the pivot as 0.71 of reach, which is
    // still beyond the rectangle's diagonal.
    float reach = 2 * size.length() + 1;
    auto pieces = wedge(pivot, from, from + swept, reach);
    for (auto& piece : pieces) piece = clip_convex(std::move(piece), rect_polygon(min, max));
    std::erase_if(pieces, [](const Polygon& p) { return p.size() < 3; });
    return pieces;
}

void fit_aspect(Vec2& min, Vec2& max, float aspect) {
    Vec2 size = max - min;
    if (!(aspect > 0) || size.x <= 0 || size.y <= 0) return;
    Vec2 mid = (min + max) * 0.5f;
    // A 200 x 100 rectangle with aspect 1 becomes 100 x 100 about the same centre.
    Vec2 fitted = size.x / size.y > aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
    min = mid - fitted * 0.5f;
    max = mid + fitted * 0.5f;
}

std::vector<MeshVertex> image_mesh(const SliceGrid& grid, const std::vector<Polygon>& region) {
    std::vector<MeshVertex> triangles;
    for (size_t row = 0; row + 1 < grid.ys.size(); ++row) {
        for (size_t col = 0; col + 1 < grid.xs.size(); ++col) {
            Vec2 lo{grid.xs[col], grid.ys[row]}, hi{grid.xs[col + 1], grid.ys[row + 1]};
            // Cells of no size occur when the border is 0 or the corners meet halfway.
            if (hi.x <= lo.x || hi.y <= lo.y) continue;
            for (const Polygon& piece : region) {
                Polygon part = clip_convex(rect_polygon(lo, hi), piece);
                // Splits the convex part into a fan from its first corner: four corners give two
                // triangles, fewer than three give none.
                for (size_t i = 1; i + 1 < part.size(); ++i) {
                    for (Vec2 p : {part[0], part[i], part[i + 1]}) {
                        triangles.push_back(
                            {p, {map_axis(grid.xs, grid.us, p.x), map_axis(grid.ys, grid.vs, p.y)}});
                    }
                }
            }
        }
    }
    return triangles;
}

}  // namespace engine
