// Sprite regions as the renderers load them: from each frame's own file, the same pixels the sheet
// gives; a window never shows a frame with a region still on its way; regions no frame has drawn
// for a while are let go.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/files/AssetPath.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/TextureStore.h"
#include "engine/sprite/SpriteLibrary.h"
#include "render_scene.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A software renderer on a surface of its own, as the offscreen renderer has, at the canvas's size.
struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<uint8_t> pixels() const {
        const auto* first = static_cast<const uint8_t*>(surface->pixels);
        return {first, first + static_cast<size_t>(surface->pitch) * surface->h};
    }
};

// The built "ui" atlas copied to a folder of its own, with or without its sheet and its frames' files.
class CopiedAtlas {
  public:
    CopiedAtlas(const test::TempFolder& folder, bool sheet, bool frame_files) : saved_(engine::asset_root()) {
        const fs::path from = engine::asset_path("atlases"), to = folder.path() / "atlases";
        fs::create_directories(to);
        fs::copy_file(from / "ui.json", to / "ui.json");
        if (sheet) fs::copy_file(from / "ui.png", to / "ui.png");
        if (frame_files) fs::copy(from / "ui", to / "ui", fs::copy_options::recursive);
        engine::set_asset_root(folder.path());
    }
    ~CopiedAtlas() { engine::set_asset_root(saved_); }

  private:
    fs::path saved_;
};

// Sprites of the "ui" atlas over the canvas, drawn offscreen by a fresh renderer.
test::Frame ui_frame() {
    engine::Engine e;
    auto& library = engine::SpriteLibrary::current();
    test::add_image(e, "heart", {-200, 300}, {300, 280}, library.sprite("ui", "heart"));
    test::add_image(e, "button", {150, -200}, {500, 300}, library.sprite("ui", "round_button"));
    test::add_image(e, "small", {300, 500}, {31, 17}, library.sprite("ui", "heart"));
    return test::render(e);
}

}  // namespace

TEST(TextureStore, FramesReadFromTheirOwnFilesLookAsCutFromTheSheet) {
    const test::Frame built = ui_frame();
    struct Case {
        const char* what;
        bool sheet, frame_files;
    };
    for (const Case& c :
         {Case{"the sheet alone", true, false}, Case{"the frames' files alone", false, true}}) {
        test::TempFolder folder;
        CopiedAtlas atlas(folder, c.sheet, c.frame_files);
        const test::Frame copied = ui_frame();
        EXPECT_TRUE(copied == built) << c.what;
        EXPECT_FALSE(test::near_color(copied.at_canvas({-200, 300}), test::paper, 10)) << c.what;
    }
}

TEST(TextureStore, AWindowShowsTheLastWholeFrameUntilANewFramesRegionsAreDecoded) {
    engine::Engine e;
    auto& library = engine::SpriteLibrary::current();
    test::add_image(e, "heart", {-200, 300}, {300, 280}, library.sprite("ui", "heart"));
    SoftwareTarget target;
    engine::Painter window(target.renderer, engine::TextureStore::Wait::for_none);
    const engine::DrawList first = engine::build_draw_list(e);
    window.paint(first, 1080, 1920);  // nothing was shown before: it waits for its regions
    const std::vector<uint8_t> shown_first = target.pixels();

    test::add_image(e, "button", {150, -200}, {500, 300}, library.sprite("ui", "round_button"));
    const engine::DrawList second = engine::build_draw_list(e);
    engine::Painter waiting(target.renderer);
    waiting.paint(second, 1080, 1920);
    const std::vector<uint8_t> whole_second = target.pixels();
    ASSERT_NE(whole_second, shown_first);

    // Until the new region is decoded the window draws the first frame again, never the second without it.
    bool shown = false;
    for (int attempt = 0; attempt < 500 && !shown; ++attempt) {
        window.paint(second, 1080, 1920);
        const std::vector<uint8_t> now = target.pixels();
        shown = now == whole_second;
        if (!shown) {
            ASSERT_EQ(now, shown_first) << "attempt " << attempt;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    EXPECT_TRUE(shown);
}

TEST(TextureStore, RegionsNoFrameHasDrawnForAWhileAreLetGo) {
    engine::Engine e;
    auto& library = engine::SpriteLibrary::current();
    const engine::Sprite left = library.sprite("ui", "heart"), staying = library.sprite("ui", "round_button");
    SoftwareTarget target;
    engine::TextureStore store(target.renderer);
    store.begin_frame();
    ASSERT_TRUE(store.load_all({left.data(), staying.data()}));
    for (int frame = 0; frame < 10; ++frame) {
        store.begin_frame();
        store.load_all({staying.data()});
        store.release_unused_for(10);
    }
    EXPECT_EQ(store.loaded_regions(), 2u) << "a region drawn lately is kept";
    store.begin_frame();
    store.load_all({staying.data()});
    store.release_unused_for(10);
    EXPECT_EQ(store.loaded_regions(), 1u);
    // One let go loads again when a frame asks for it.
    EXPECT_NE(store.region(*left.data()).texture, nullptr);
}

TEST(TextureStore, AWindowSmallerThanTheCanvasKeepsOnlyTheDetailItShows) {
    engine::Engine e;
    const engine::Sprite button = engine::SpriteLibrary::current().sprite("ui", "round_button");
    SoftwareTarget target;
    int whole_width = 0;
    struct Case {
        float pixels_per_unit;
        float kept;  // of the whole region's width
    };
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{0.5f, 0.5f}, Case{0.3f, 0.5f}, Case{0.1f, 0.25f}}) {
        engine::TextureStore store(target.renderer);
        store.set_detail(c.pixels_per_unit);
        const engine::TextureStore::Region& region = store.region(*button.data());
        int width = 0, height = 0;
        ASSERT_EQ(SDL_QueryTexture(region.texture, nullptr, nullptr, &width, &height), 0);
        if (whole_width == 0) whole_width = width;
        EXPECT_NEAR(width, whole_width * c.kept, 1) << c.pixels_per_unit;
        EXPECT_NEAR(region.frame.w, button.data()->width * c.kept, 1) << c.pixels_per_unit;
    }
}
