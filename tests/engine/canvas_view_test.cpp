/*
 * Checks how a canvas of 1080 by 1920 units, with its origin in the centre, is scaled and centred
 * in a window, and how points and rectangles convert.
 */
#include <gtest/gtest.h>

#include "engine/render/CanvasView.h"

using engine::CanvasView;
using engine::PixelRect;
using engine::Vec2;

TEST(CanvasView, FitsThePortraitCanvasAndLetterboxesTheRest) {
    CanvasView exact(540, 960);
    EXPECT_FLOAT_EQ(exact.scale(), 0.5f);
    EXPECT_EQ(exact.canvas_area(), (PixelRect{0, 0, 540, 960}));
    EXPECT_EQ(exact.to_pixels({0, 0}), (Vec2{270, 480}));
    EXPECT_EQ(exact.to_pixels({-540, 960}), (Vec2{0, 0}));  // y grows upwards

    CanvasView wide(1080, 1200);  // bars left and right
    EXPECT_FLOAT_EQ(wide.scale(), 0.625f);
    // The smaller ratio wins: 1200 / 1920 = 0.625, so the width is 675 and each bar 202.5, cut to
    // 202.
    EXPECT_EQ(wide.canvas_area(), (PixelRect{202, 0, 675, 1200}));
    CanvasView tall(1080, 2400);  // bars above and below
    EXPECT_EQ(tall.canvas_area(), (PixelRect{0, 240, 1080, 1920}));

    for (Vec2 p : {Vec2{0, 0}, Vec2{-300, 777}, Vec2{539, -959}}) {
        Vec2 back = wide.to_canvas(wide.to_pixels(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

TEST(CanvasView, PixelRectsAreCutToTheCanvas) {
    CanvasView view(540, 960);
    EXPECT_EQ(view.pixel_rect({-100, -100}, {100, 100}), (PixelRect{220, 430, 100, 100}));
    // At scale 0.5, x runs from 470 to 770 and is cut at 540; y runs from -120 to 80 and is cut at
    // 0.
    EXPECT_EQ(view.pixel_rect({400, 800}, {1000, 1200}), (PixelRect{470, 0, 70, 80}));
    EXPECT_EQ(view.pixel_rect({600, 0}, {700, 100}).width, 0);
}
