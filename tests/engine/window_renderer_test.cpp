/*
 * Runs an engine in a real window loop until a component quits it, then checks the frame count and
 * the screen size, and reads a saved picture back to see that the image was drawn.
 */
#include <gtest/gtest.h>

#include "engine/sdl/PngFile.h"
#include "engine/sdl/WindowLoop.h"
#include "engine/sdl/WindowRenderer.h"
#include "render_scene.h"
#include "temp_folder.h"

namespace {

// Asks the engine to quit after a number of frames.
class QuitAfter : public engine::Component {
  public:
    explicit QuitAfter(int frames) : frames_left(frames) {}
    void update() override {
        // Starting from 3, the third update reaches zero and asks to quit; that frame still
        // counts, hence the frame count of 3 below.
        if (--frames_left == 0) engine::current_engine().quit();
    }
    int frames_left;
};

}  // namespace

// Headless runs use SDL's dummy video driver, which still opens windows.
TEST(WindowRenderer, RunsFramesUntilTheGameQuitsAndShowsThem) {
    engine::Engine e;
    test::add_image(e, "heart", {0, 0}, {300, 300}, {}, {1.0f, 0.541f, 0.580f});
    auto& quitter = e.create_object("quitter").add_component<QuitAfter>(3);
    engine::WindowRenderer window({"Fenlowe", 270, 480, false});
    engine::run_window_loop(e, window);
    EXPECT_EQ(quitter.frames_left, 0);
    EXPECT_EQ(e.clock().frame_count(), 3u);
    EXPECT_EQ(e.screen_size(), (engine::Vec2{float(window.pixel_width()), float(window.pixel_height())}));

    test::TempFolder folder;
    std::string error;
    // Asserted, because the read and the pixel checks below need this file.
    ASSERT_TRUE(window.save_png((folder.path() / "window.png").string(), error)) << error;
    engine::RgbaImage shot;
    ASSERT_TRUE(engine::read_png(folder.path() / "window.png", shot, error)) << error;
    EXPECT_EQ(shot.width, window.pixel_width());
    EXPECT_TRUE(test::near_color(shot.at(shot.width / 2, shot.height / 2), {1.0f, 0.541f, 0.580f}));
}
