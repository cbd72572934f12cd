// What a later image hides over the whole canvas is left undrawn; the frame
// must look exactly as if it had been drawn, and anything that shows through
// or beside the image must still be drawn.
#include <gtest/gtest.h>

#include "engine/files/AssetPath.h"
#include "engine/sdl/PngFile.h"
#include "engine/sprite/SpriteLibrary.h"
#include "render_scene.h"
#include "temp_folder.h"

using engine::Color;
using engine::Vec2;

namespace {

// An atlas of two frames: "solid" opaque green, "glass" half-transparent green.
class RenderCoverTest : public ::testing::Test {
  protected:
    // The asset root is shared by the whole process, so the old one is saved first and put back by
    // the destructor. The atlas is written to a temporary folder, which lets the tests choose the
    // exact alpha of each frame.
    RenderCoverTest() : saved_root_(engine::asset_root()) {
        engine::set_asset_root(folder_.path());
        engine::RgbaImage image;
        image.width = 64;
        image.height = 64;
        image.pixels.resize(64 * 64 * 4);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                uint8_t* p = &image.pixels[static_cast<size_t>(y * 64 + x) * 4];
                // Both halves have the same colour; only alpha differs, 255 for x below 32 and 128
                // from there on. The two frames below split the picture at that column.
                p[0] = 40, p[1] = 160, p[2] = 90, p[3] = x < 32 ? 255 : 128;
            }
        }
        std::string error;
        std::filesystem::create_directories(folder_.path() / "atlases");
        EXPECT_TRUE(engine::write_png(folder_.path() / "atlases" / "cover.png", image, error)) << error;
        folder_.write("atlases/cover.json", R"({"width": 64, "height": 64, "frames": [
            {"name": "solid", "x": 0, "y": 0, "w": 32, "h": 64},
            {"name": "glass", "x": 32, "y": 0, "w": 32, "h": 64}]})");
    }
    ~RenderCoverTest() override { engine::set_asset_root(saved_root_); }

    test::TempFolder folder_;
    std::filesystem::path saved_root_;
};

// Covers given as (sprite, centre, size, colour); an empty sprite is a plain rectangle.
struct Cover {
    const char* sprite;
    Vec2 at, size;
    Color color{};
};

struct CoverCase {
    const char* what;
    std::vector<Cover> covers;
    // True if the frame must come out the same with and without the squares.
    bool hides_the_squares;
};

// Red squares at the canvas's corners and middle, under the covers.
const Vec2 square_places[] = {{-530, 950}, {530, 950}, {-530, -950}, {530, -950}, {0, 0}};

}  // namespace

TEST_F(RenderCoverTest, OnlyOpaqueDrawsOverEveryPixelHideWhatIsBehind) {
    // Only alpha decides whether a cover hides: `faded` lets half through, while `tinted` changes
    // the hue but stays opaque.
    const Color faded{1, 1, 1, 0.5f}, tinted{1, 0.5f, 1, 1}, brown{0.36f, 0.24f, 0.2f, 1};
    // The canvas spans x from -540 to 540 and y from -960 to 960. Bands centred at 480 and -480
    // with height 960 meet at y = 0. Centred at 500 and -500 with height 920 they leave -40 to 40
    // open, where the middle square shows. The 1000-wide sprite at x = 40 starts at -460, so the
    // squares at -530 stay visible.
    const CoverCase cases[] = {
        {"an opaque sprite over the canvas", {{"solid", {0, 0}, {1080, 1920}}}, true},
        {"one larger than the canvas", {{"solid", {0, 0}, {1300, 2100}}}, true},
        {"opaque bands, a sprite and a rectangle",
         {{"solid", {0, 480}, {1080, 960}}, {"", {0, -480}, {1080, 960}, brown}},
         true},
        {"translucent pixels", {{"glass", {0, 0}, {1080, 1920}}}, false},
        {"a sprite short of the left edge", {{"solid", {40, 0}, {1000, 1920}}}, false},
        {"bands with a gap", {{"solid", {0, 500}, {1080, 920}}, {"", {0, -500}, {1080, 920}, brown}}, false},
        {"a sprite faded by its colour", {{"solid", {0, 0}, {1080, 1920}, faded}}, false},
        {"a sprite tinted by its colour", {{"solid", {0, 0}, {1080, 1920}, tinted}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Half size, full size, and a size with another aspect ratio, where the canvas is about
        // 562.5 pixels wide and its edges fall between pixels.
        for (Vec2 frame_size : {Vec2{540, 960}, Vec2{1080, 1920}, Vec2{601, 1000}}) {
            auto frame_with = [&](bool squares) {
                engine::Engine e;
                // Added before the covers, so the squares lie behind them.
                if (squares) {
                    for (Vec2 at : square_places)
                        test::add_image(e, "square", at, {20, 20}, {}, {1, 0, 0, 1});
                }
                for (const Cover& cover : c.covers) {
                    engine::Sprite sprite;
                    if (*cover.sprite)
                        sprite = engine::SpriteLibrary::current().sprite("cover", cover.sprite);
                    test::add_image(e, "cover", cover.at, cover.size, sprite, cover.color);
                }
                return test::render(e, static_cast<int>(frame_size.x), static_cast<int>(frame_size.y));
            };
            // Works in both directions: a visible square fails the hiding cases, and a square
            // wrongly left out makes the frames equal and fails the others.
            EXPECT_EQ(frame_with(true) == frame_with(false), c.hides_the_squares) << frame_size.x;
        }
    }
}

TEST_F(RenderCoverTest, AFrameOverAnEarlierOneLooksAsOnAFreshCanvas) {
    auto scene = [](engine::Engine& e, bool squares) {
        if (squares) {
            for (Vec2 at : square_places) test::add_image(e, "square", at, {20, 20}, {}, {1, 0, 0, 1});
        }
        auto& library = engine::SpriteLibrary::current();
        test::add_image(e, "top", {0, 480}, {1080, 960}, library.sprite("cover", "solid"));
        // The lower half is translucent, so red left over from the earlier frame would shine
        // through it.
        test::add_image(e, "bottom", {0, -480}, {1080, 960}, library.sprite("cover", "glass"));
    };
    engine::Engine before, after;
    scene(before, true);
    scene(after, false);
    // One renderer presents both scenes in turn, at the default size of test::render, so the
    // pixels can be compared with those of a fresh renderer.
    engine::OffscreenRenderer reused(540, 960);
    reused.present(engine::build_draw_list(before));
    reused.present(engine::build_draw_list(after));
    EXPECT_TRUE(reused.rgba() == test::render(after).rgba);
}
