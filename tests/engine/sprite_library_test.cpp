#include <gtest/gtest.h>

#include "engine/files/AssetPath.h"
#include "engine/sdl/PngFile.h"
#include "engine/sprite/SpriteLibrary.h"
#include "temp_folder.h"

using engine::Sprite;
using engine::SpriteLibrary;
using engine::Vec2;

namespace {

// Members are built in the order declared, so the engine stands before the library is fetched. The
// constructor's body sets the root after both, which works because the library looks the root up
// when it loads an atlas.
class SpriteLibraryTest : public ::testing::Test {
  protected:
    SpriteLibraryTest() : saved_root_(engine::asset_root()) { engine::set_asset_root(folder_.path()); }
    // The root is shared by the whole process, so it has to be put back for later tests. This runs
    // before the members go, and so before the folder is removed.
    ~SpriteLibraryTest() override { engine::set_asset_root(saved_root_); }

    void atlas(const std::string& name, const std::string& json) {
        folder_.write("atlases/" + name + ".json", json);
    }

    test::TempFolder folder_;
    std::filesystem::path saved_root_;
    engine::Engine engine_;
    SpriteLibrary& library_ = SpriteLibrary::current();
};

}  // namespace

TEST_F(SpriteLibraryTest, FindsSpritesByAtlasAndByName) {
    atlas("pets", R"({"image": "pets.png", "width": 256, "height": 128, "scale": 2, "frames": [
        {"name": "dog", "x": 0, "y": 0, "w": 100, "h": 120, "pivot": [0.5, 0]},
        {"name": "shared", "x": 100, "y": 0, "w": 10, "h": 10}]})");
    atlas("ui",
          R"({"width": 64, "height": 64, "frames": [{"name": "shared", "x": 0, "y": 0, "w": 20, "h": 20}]})");

    // No load_atlas is needed first: asking for a sprite loads its atlas.
    Sprite dog = library_.sprite("pets", "dog");
    ASSERT_TRUE(dog);
    EXPECT_EQ(dog.native_size(), (Vec2{50, 60}));  // two pixels a canvas unit
    EXPECT_EQ(dog.data()->pivot, (Vec2{0.5f, 0}));
    // The picture is found beside its description. No pets.png was written here, so describing a
    // sprite does not need the picture to exist.
    EXPECT_EQ(dog.data()->texture, (folder_.path() / "atlases" / "pets.png").string());
    EXPECT_EQ(library_.sprite("pets", "dog"), dog);  // the same shared sprite

    EXPECT_FALSE(library_.sprite("pets", "cat"));
    EXPECT_FALSE(library_.sprite("nowhere", "dog"));
    EXPECT_FALSE(library_.find("ghost"));
    ASSERT_TRUE(library_.load_atlas("ui"));
    EXPECT_EQ(library_.find("shared").data()->atlas, "pets");  // the atlas loaded first wins
    EXPECT_EQ(library_.atlas_names(), (std::vector<std::string>{"pets", "ui"}));
}

TEST_F(SpriteLibraryTest, UntrustedDescriptionsLoseOnlyTheirBadParts) {
    atlas("broken", "{ not json");
    atlas("escape", R"({"image": "../../secret.png", "width": 64, "height": 64, "frames": []})");
    // One bad frame does not cost the atlas its good ones. "fine" fills the 64 by 64 sheet exactly
    // and is kept; "outside" has the same size but starts at 10, so it would end at 74 and is
    // dropped.
    atlas("mixed", R"({"width": 64, "height": 64, "frames": [
        {"name": "fine", "x": 0, "y": 0, "w": 64, "h": 64},
        {"name": "outside", "x": 10, "y": 0, "w": 64, "h": 64},
        {"name": "negative", "x": -1, "y": 0, "w": 4, "h": 4},
        {"name": "empty", "x": 0, "y": 0, "w": 0, "h": 4},
        {"x": 0, "y": 0, "w": 4, "h": 4},
        {"name": 7, "x": 0, "y": 0, "w": 4, "h": 4},
        "junk"]})");
    EXPECT_FALSE(library_.load_atlas("broken"));
    EXPECT_FALSE(library_.load_atlas("escape"));
    EXPECT_FALSE(library_.load_atlas("missing"));
    ASSERT_TRUE(library_.load_atlas("mixed"));
    EXPECT_EQ(library_.sprite_names("mixed"), (std::vector<std::string>{"fine"}));
    // A failed atlas is reported once, not on every request.
    engine_.log().take_new_lines();
    EXPECT_FALSE(library_.sprite("broken", "anything"));
    EXPECT_TRUE(engine_.log().take_new_lines().empty());
}

TEST_F(SpriteLibraryTest, MissingArtBecomesALabelledPlaceholder) {
    atlas("ui",
          R"({"width": 64, "height": 64, "frames": [{"name": "coin", "x": 0, "y": 0, "w": 32, "h": 32}]})");
    Sprite coin = library_.sprite_or_placeholder("ui", "coin", {160, 160});
    EXPECT_FALSE(coin.data()->placeholder);

    Sprite ruby = library_.sprite_or_placeholder("ui", "ruby", {120, 90});
    ASSERT_TRUE(ruby);
    EXPECT_TRUE(ruby.data()->placeholder);
    EXPECT_EQ(ruby.name(), "ruby");
    EXPECT_EQ(ruby.native_size(), (Vec2{120, 90}));
    // Asking again gives the same placeholder, not a second one.
    EXPECT_EQ(library_.sprite_or_placeholder("ui", "ruby", {120, 90}), ruby);
    // Neither the atlas nor a size is given here, and a placeholder still comes back.
    EXPECT_TRUE(library_.sprite_or_placeholder("pets", "dog_idle").data()->placeholder);
}

TEST(SpriteLibraryBuiltAtlas, TheBuildsUiAtlasHasItsArt) {
    engine::Engine engine;
    SpriteLibrary& library = SpriteLibrary::current();
    struct Art {
        const char* name;
        Vec2 size;
    } arts[] = {{"button", {320, 136}},
                {"coin", {100, 100}},
                {"heart", {120, 110}},
                {"panel", {480, 320}},
                {"ruby", {110, 100}}};
    engine::RgbaImage png;
    std::string error;
    ASSERT_TRUE(engine::read_png(engine::asset_path("atlases/ui.png"), png, error)) << error;
    for (const auto& art : arts) {
        Sprite s = library.sprite("ui", art.name);
        ASSERT_TRUE(s) << art.name;
        EXPECT_EQ(s.native_size(), art.size) << art.name;
        const auto* d = s.data();
        // The rectangle comes from the JSON and the limits from the picture itself. These are
        // ASSERTs so that a mismatch ends the test before the pixel below is read outside the
        // image.
        ASSERT_LE(d->x + d->width, png.width);
        ASSERT_LE(d->y + d->height, png.height);
        // Every drawing is opaque in the middle.
        EXPECT_EQ(png.at(d->x + d->width / 2, d->y + d->height / 2)[3], 255) << art.name;
    }
}
