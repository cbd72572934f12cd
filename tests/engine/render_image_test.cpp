/*
 * Renders small scenes offscreen and compares chosen pixels with expected colours. Tests fill a
 * fresh engine with images, turn it into a draw list, and look up points in canvas units, with the
 * origin at the centre, y pointing up, and a canvas of 1080 by 1920. The default frame is 540 by
 * 960, so one canvas unit is half a pixel there. Colours are compared with a tolerance per
 * channel, while the last test requires whole PNG files to match byte for byte.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/sprite/SpriteLibrary.h"
#include "engine/ui/Mask.h"
#include "render_scene.h"
#include "temp_folder.h"

using engine::Color;
using engine::Vec2;
using test::near_color;

namespace {

const Color pink{1.0f, 0.541f, 0.580f};  // the heart's fill, #ff8a94

}  // namespace

TEST(RenderImage, PlainRectanglesAreTintedAndBlended) {
    engine::Engine e;
    test::add_image(e, "solid", {-200, 0}, {200, 200}, {}, pink);
    // Half-transparent black halves the paper below it: 1.0, 0.980 and 0.941 become the 0.5, 0.49
    // and 0.47 expected further down.
    test::add_image(e, "glass", {200, 0}, {200, 200}, {}, {0, 0, 0, 0.5f});
    test::add_image(e, "loud", {0, 600}, {200, 200}, {}, {255, -3, 0.5f, 1});  // drawn clamped to 0-1
    test::Frame f = test::render(e);
    EXPECT_TRUE(near_color(f.at_canvas({-200, 0}), pink));
    EXPECT_TRUE(near_color(f.at_canvas({200, 0}), {0.5f, 0.49f, 0.47f}));
    EXPECT_TRUE(near_color(f.at_canvas({0, 600}), {1, 0, 0.5f}));
    EXPECT_TRUE(near_color(f.at_canvas({0, -600}), test::paper));
}

TEST(RenderImage, APictureWaitingForItsSpriteDrawsNothingUntilItHasOne) {
    engine::Engine e;
    auto& waiting = test::add_image(e, "waiting", {0, 0}, {240, 220}, {}, pink);
    // Without this flag an image that has no sprite is drawn as a plain tinted rectangle, as in
    // the test above.
    waiting.blank_without_sprite = true;
    EXPECT_TRUE(near_color(test::render(e).at_canvas({0, -10}), test::paper));
    waiting.set_sprite(engine::SpriteLibrary::current().sprite("ui", "heart"));
    EXPECT_FALSE(near_color(test::render(e).at_canvas({0, -10}), test::paper, 10));
}

TEST(RenderImage, AFramedPanelKeepsItsRoundCornersAndOutlineAtAnySize) {
    engine::Engine e;
    const engine::Sprite frame = engine::SpriteLibrary::current().sprite("ui", "round_button");
    // A placeholder card in place of the real frame would make the pixel checks below meaningless,
    // so the test stops here.
    ASSERT_FALSE(frame.data()->placeholder);
    // Returns the panel so that a caller can change it further, as the gauge does with `filled`.
    auto framed = [&](const std::string& name, Vec2 at, Vec2 size) -> engine::Image& {
        auto& panel = test::add_image(e, name, at, size, {}, pink);
        panel.frame = frame;
        panel.frame_border = 36;
        return panel;
    };
    framed("wide", {0, 400}, {800, 100});
    framed("small", {0, 0}, {40, 40});
    framed("gauge", {0, -400}, {800, 100}).filled = true;
    // A row of buttons the size of the room's bar, whose parts' edges fall between pixels on a screen
    // of half the canvas.
    const float row_y = -700;
    // Centres at -416.3, -208, 0.3, 208.6 and 416.9 give each button a different offset within a
    // pixel, so a seam that shows only at some offsets is still caught.
    for (int k = 0; k < 5; ++k) framed("bar_" + std::to_string(k), {-416.3f + 208.3f * k, row_y}, {177, 158});
    test::Frame f = test::render(e);
    // No seam between a button's parts lets the paper through: across its middle, from outline to
    // outline, every pixel is the tint or the outline.
    for (int k = 0; k < 5; ++k) {
        const float middle = -416.3f + 208.3f * k;
        // A button reaches 88.5 units to each side, so 80 stays within it. A step of one unit is
        // half a pixel, so no column in between is skipped.
        for (float x = middle - 80; x <= middle + 80; x += 1) {
            EXPECT_FALSE(near_color(f.at_canvas({x, row_y}), test::paper, 10))
                << "a seam in button " << k << " at x = " << x;
        }
    }
    // The wide one: the tint in the middle, the outline as thin at the middle of its long edge as at
    // its ends, nothing just inside the bounding corner.
    EXPECT_TRUE(near_color(f.at_canvas({0, 400}), pink, 10));
    // The panel's top edge is at y = 450. Two units below it the outline must show, and twelve
    // units below it the tint, which bounds how thick the outline may be.
    EXPECT_TRUE(near_color(f.at_canvas({0, 400 + 48}), test::brown, 60));
    EXPECT_TRUE(near_color(f.at_canvas({0, 400 + 38}), pink, 10));
    EXPECT_TRUE(near_color(f.at_canvas({-398, 400 + 48}), test::paper, 10));
    // The small one shrinks its corners to meet: still round, the tint in its middle.
    EXPECT_TRUE(near_color(f.at_canvas({0, 2}), pink, 30));
    // Two borders of 36 need 72 units and the panel has 40, so they cannot keep their size. This
    // point is one unit in from the corner and must still be paper.
    EXPECT_TRUE(near_color(f.at_canvas({-19, 19}), test::paper, 10));
    // A filled gauge stays its flat rectangle.
    EXPECT_TRUE(near_color(f.at_canvas({-398, -400 + 48}), pink, 10));
}

TEST(RenderImage, SpritesComeFromTheirAtlas) {
    engine::Engine e;
    auto& library = engine::SpriteLibrary::current();
    test::add_image(e, "heart", {0, 0}, {240, 220}, library.sprite("ui", "heart"));
    // At 1080 by 1920 one canvas unit is one pixel, so the sprite's small shapes can be probed
    // exactly.
    test::Frame f = test::render(e, 1080, 1920);
    EXPECT_TRUE(near_color(f.at_canvas({0, -10}), pink, 10));
    EXPECT_TRUE(near_color(f.at_canvas({0, 108}), test::paper, 10));  // the dip between the lobes
}

TEST(RenderImage, PlaceholdersAreLabelledCards) {
    // A fresh engine for each name leaves the name as the only difference between the two scenes.
    auto frame_of = [](const std::string& name) {
        engine::Engine e;
        test::add_image(e, "pet", {0, 0}, {400, 300},
                        engine::SpriteLibrary::current().sprite_or_placeholder("pets", name));
        return test::render(e);
    };
    test::Frame dog = frame_of("dog_sit"), cat = frame_of("cat_sit");
    // The card: an outline at its edge, a pastel face, and the name inside.
    EXPECT_TRUE(near_color(dog.at_canvas({0, -148}), test::brown, 30));
    // The face is a pale colour, so a tolerance of 4 is used to tell it from the paper.
    EXPECT_FALSE(near_color(dog.at_canvas({-150, 100}), test::paper, 4));
    EXPECT_TRUE(near_color(dog.at_canvas({0, -300}), test::paper));
    EXPECT_GT(test::ink(dog).pixels, test::ink(cat).pixels / 2);
    // Both cards have the same place and size, so the difference has to come from what is drawn
    // for their names.
    EXPECT_NE(dog, cat);
}

TEST(RenderImage, FillAmountsShowOnlyTheirPart) {
    engine::Engine e;
    auto& bar = test::add_image(e, "bar", {0, 400}, {400, 100}, {}, pink);
    bar.filled = true;
    // The bar spans x from -200 to 200 and fills from the left, so half of it ends at 0: -100 is
    // tinted and 100 is not.
    bar.fill_amount = 0.5f;
    auto& clock = test::add_image(e, "clock", {0, -400}, {400, 400}, {}, pink);
    clock.filled = true;
    clock.fill_method = engine::FillMethod::radial_360;
    // Origin 2 with a quarter fill covers the part from twelve to three o'clock. The points
    // checked in the upper left and lower right would catch a wrong start or direction.
    clock.fill_origin = 2;
    clock.fill_amount = 0.25f;
    test::Frame f = test::render(e);
    EXPECT_TRUE(near_color(f.at_canvas({-100, 400}), pink));
    EXPECT_TRUE(near_color(f.at_canvas({100, 400}), test::paper));
    EXPECT_TRUE(near_color(f.at_canvas({100, -300}), pink));  // upper right quarter
    EXPECT_TRUE(near_color(f.at_canvas({-100, -300}), test::paper));
    EXPECT_TRUE(near_color(f.at_canvas({100, -500}), test::paper));
}

TEST(RenderImage, MasksClipAndRotationTurns) {
    engine::Engine e;
    auto& viewport = test::add_image(e, "viewport", {0, 300}, {200, 200}, {}, {1, 1, 1, 1});
    viewport.game_object().add_component<engine::Mask>();
    // As a child of the viewport, the content is centred on it and spans x from -300 to 300, but
    // the mask cuts it to -100 to 100. So 50 is tinted and 200 is paper.
    test::add_image(e, "content", {0, 0}, {600, 100}, {}, pink, &viewport.game_object());
    auto& bar = test::add_image(e, "bar", {0, -400}, {400, 60}, {}, pink);
    // Turned upright, the bar covers y from -600 to -200 and only 30 units to each side. The point
    // at x = 150 would be tinted if the turn were ignored.
    bar.game_object().set_local_rotation(90);
    test::Frame f = test::render(e);
    EXPECT_TRUE(near_color(f.at_canvas({50, 300}), pink));
    EXPECT_TRUE(near_color(f.at_canvas({200, 300}), test::paper));  // beyond the viewport
    EXPECT_TRUE(near_color(f.at_canvas({0, -250}), pink));
    EXPECT_TRUE(near_color(f.at_canvas({150, -400}), test::paper));
}

TEST(RenderImage, TheCanvasIsLetterboxed) {
    engine::Engine e;
    test::add_image(e, "everything", {0, 0}, {4000, 4000}, {}, pink);
    // The height limits the scale to 1200 / 1920 = 0.625, so the canvas is 675 pixels wide with
    // bars of about 202 on each side. Pixel 100 lies in a bar. The checks use raw pixels because
    // at_canvas holds only for a frame the canvas fills.
    engine::OffscreenRenderer renderer(1080, 1200);
    renderer.present(engine::build_draw_list(e));
    test::Frame f{renderer.width(), renderer.height(), renderer.rgba()};
    EXPECT_TRUE(near_color(f.at(540, 600), pink));
    EXPECT_FALSE(near_color(f.at(100, 600), pink));  // drawing stops at the canvas's edge
    EXPECT_TRUE(near_color(f.at(100, 600), {0.937f, 0.894f, 0.824f}));
}

TEST(RenderImage, ScreenshotsAreTheSameBytesEveryTime) {
    test::TempFolder folder;
    // Each call builds its own engine and renderer, so nothing drawn for the first file can carry
    // over to the second. The scene mixes sprites, a tilted button, a placeholder, three scripts
    // and a partial fill, to bring many drawing paths into the comparison.
    auto shoot = [&](const std::string& file) {
        engine::Engine e;
        auto& library = engine::SpriteLibrary::current();
        test::add_image(e, "panel", {0, 300}, {960, 640}, library.sprite("ui", "panel"));
        test::add_image(e, "coin", {-300, 450}, {100, 100}, library.sprite("ui", "coin"));
        test::add_image(e, "ruby", {-150, 450}, {110, 100}, library.sprite("ui", "ruby"));
        test::add_image(e, "heart", {0, 450}, {120, 110}, library.sprite("ui", "heart"));
        auto& button = test::add_image(e, "button", {250, 450}, {320, 136}, library.sprite("ui", "button"));
        button.game_object().set_local_rotation(-8);
        test::add_image(e, "dog", {-250, -450}, {360, 300},
                        library.sprite_or_placeholder("pets", "dog_idle"));
        test::add_text(e, "korean", "보리와 나비의 하루", {0, 330}, {900, 100}, 64);
        test::add_text(e, "japanese", "ボリとナビの一日", {0, 210}, {900, 100}, 64, "japanese");
        test::add_text(e, "thai", "วันหนึ่งของโบริและนาบี", {0, 90}, {900, 100}, 64);
        auto& bar = test::add_image(e, "bar", {250, -450}, {300, 60}, {}, {1, 0.54f, 0.58f, 1});
        bar.filled = true;
        bar.fill_amount = 0.6f;
        engine::OffscreenRenderer renderer(1080, 1920);
        renderer.present(engine::build_draw_list(e));
        std::string error;
        EXPECT_TRUE(renderer.save_png((folder.path() / file).string(), error)) << error;
        // Binary mode keeps the bytes as they are on platforms that translate line endings.
        std::ifstream in(folder.path() / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::string first = shoot("first.png"), second = shoot("second.png");
    // Two empty or nearly empty files would also be equal, so the size is checked first.
    EXPECT_GT(first.size(), 10000u);
    EXPECT_EQ(first, second);
    // getenv returns null when the variable is unset, and then no copy is written.
    if (const char* keep = std::getenv("FENLOWE_KEEP_SCREENSHOT"))
        std::ofstream(keep, std::ios::binary) << first;
}
