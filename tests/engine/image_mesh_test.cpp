/*
 * Checks the triangles built for filled and nine-sliced images by their area, their positions and
 * their texture coordinates. A slice grid says how the rectangle is divided and sampled, a fill
 * region says which part of it is shown, and image_mesh combines the two into a plain list with
 * three vertices per triangle.
 */
#include <gtest/gtest.h>

#include "engine/render/ImageMesh.h"

using engine::FillMethod;
using engine::FillSpec;
using engine::MeshVertex;
using engine::SliceGrid;
using engine::Vec2;

namespace {

// Half the cross product of two edges is a triangle's area. The absolute value makes the winding
// irrelevant, but overlapping triangles would count twice.
float area(const std::vector<MeshVertex>& triangles) {
    float sum = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

std::vector<MeshVertex> filled(FillSpec fill, Vec2 min, Vec2 max) {
    return engine::image_mesh(SliceGrid::whole(min, max), engine::fill_region(fill, min, max));
}

}  // namespace

TEST(ImageMesh, FillCoversItsShareOfTheRectangle) {
    struct Case {
        FillMethod method;
        int origin;
        float amount, share;
    } cases[] = {
        {FillMethod::horizontal, 0, 0.3f, 0.3f},   {FillMethod::horizontal, 1, 0.3f, 0.3f},
        {FillMethod::vertical, 0, 0.75f, 0.75f},   {FillMethod::vertical, 1, 0.75f, 0.75f},
        {FillMethod::radial_90, 0, 0.5f, 0.5f},    {FillMethod::radial_90, 2, 1.0f, 1.0f},
        {FillMethod::radial_180, 1, 0.5f, 0.5f},   {FillMethod::radial_360, 2, 0.125f, 0.125f},
        {FillMethod::radial_360, 0, 0.25f, 0.25f}, {FillMethod::radial_360, 3, 0.75f, 0.75f},
        {FillMethod::radial_360, 1, 0.0f, 0.0f},   {FillMethod::horizontal, 0, 1.5f, 1.0f},
        {FillMethod::vertical, 0, -1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        for (bool clockwise : {true, false}) {
            // A square keeps the radial shares exact at these amounts.
            auto mesh = filled({c.method, c.origin, clockwise, c.amount}, {-100, -100}, {100, 100});
            // The square has an area of 40000, so a fill of 0.3 must cover 12000. Amounts outside
            // 0 to 1 are clamped: 1.5 covers everything and -1 nothing. The direction must not
            // change the share.
            EXPECT_NEAR(area(mesh), c.share * 200 * 200, 1.0f)
                << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
        }
    }
}

TEST(ImageMesh, FillGrowsFromItsOrigin) {
    Vec2 min{0, 0}, max{100, 100};
    auto all_of = [](const std::vector<MeshVertex>& mesh, auto test) {
        // An empty mesh would otherwise pass every position test without showing anything.
        if (mesh.empty()) return false;
        for (const auto& v : mesh) {
            if (!test(v.position)) return false;
        }
        return true;
    };
    const float e = 0.01f;
    // Origin 1 is the right edge here and the top edge for the vertical fill, so a quarter of 100
    // begins at 75.
    EXPECT_TRUE(all_of(filled({FillMethod::horizontal, 1, true, 0.25f}, min, max),
                       [&](Vec2 p) { return p.x >= 75 - e; }));
    EXPECT_TRUE(all_of(filled({FillMethod::vertical, 1, true, 0.25f}, min, max),
                       [&](Vec2 p) { return p.y >= 75 - e; }));
    // From twelve o'clock, a quarter turn clockwise is the upper right, the
    // other way the upper left.
    EXPECT_TRUE(all_of(filled({FillMethod::radial_360, 2, true, 0.25f}, min, max),
                       [&](Vec2 p) { return p.x >= 50 - e && p.y >= 50 - e; }));
    EXPECT_TRUE(all_of(filled({FillMethod::radial_360, 2, false, 0.25f}, min, max),
                       [&](Vec2 p) { return p.x <= 50 + e && p.y >= 50 - e; }));
    // Around the lower left corner, clockwise starts along the left edge.
    EXPECT_TRUE(all_of(filled({FillMethod::radial_90, 0, true, 0.5f}, min, max),
                       [&](Vec2 p) { return p.y >= p.x - e; }));
    EXPECT_TRUE(all_of(filled({FillMethod::radial_90, 0, false, 0.5f}, min, max),
                       [&](Vec2 p) { return p.y <= p.x + e; }));
}

TEST(ImageMesh, NineSlicesKeepTheirCornersAndSampleTheirPart) {
    // Looks a vertex up by position and returns the first match, or nothing when the mesh has no
    // vertex there.
    auto uv_at = [](const std::vector<MeshVertex>& mesh, Vec2 p) -> std::optional<Vec2> {
        for (const auto& v : mesh) {
            if (std::abs(v.position.x - p.x) < 1e-3f && std::abs(v.position.y - p.y) < 1e-3f) return v.uv;
        }
        return std::nullopt;
    };
    Vec2 min{-150, -50}, max{150, 50};
    auto card = engine::image_mesh(SliceGrid::nine(min, max, 32, 0.25f), engine::fill_region({}, min, max));
    EXPECT_NEAR(area(card), 300 * 100, 0.5f);
    EXPECT_EQ(uv_at(card, {-150, -50}), (Vec2{0, 1}));
    // The inner corner of the upper left slice: 32 in from -150 is -118 and 32 down from 50 is 18.
    // Texture v grows downwards while y grows upwards, so the top edge has v 0.
    EXPECT_EQ(uv_at(card, {-118, 18}), (Vec2{0.25f, 0.25f}));
    EXPECT_EQ(uv_at(card, {150, 50}), (Vec2{1, 0}));
    // A card smaller than two corners shrinks them alike.
    auto small = engine::image_mesh(SliceGrid::nine({0, 0}, {40, 60}, 32, 0.25f),
                                    engine::fill_region({}, {0, 0}, {40, 60}));
    // Two corners of 32 need 64 but the width is 40, so they shrink to 20, and in height as well
    // although 60 would allow 30. The texture share stays 0.25, which is 0.75 counted from the
    // top.
    EXPECT_EQ(uv_at(small, {20, 20}), (Vec2{0.25f, 0.75f}));
}

TEST(ImageMesh, PreservedAspectIsCentred) {
    Vec2 min{0, 0}, max{200, 100};
    // The aspect is width over height: 100 * 0.5 = 50 wide, leaving 75 on either side. Both
    // corners are changed in place.
    engine::fit_aspect(min, max, 0.5f);
    EXPECT_EQ(min, (Vec2{75, 0}));
    EXPECT_EQ(max, (Vec2{125, 100}));
}
