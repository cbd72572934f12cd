/*
 * Runs the atlas tool as a separate process on small SVG drawings and checks the files it leaves
 * behind. The JSON gives each frame's rectangle and pivot, the PNG is then sampled inside those
 * rectangles, and the files of the single frames are compared with the sheet byte for byte. A
 * second test feeds the tool text that is no SVG and expects a failing status and no sheet.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/sdl/PngFile.h"
#include "engine/sprite/RegionCut.h"
#include "temp_folder.h"

namespace {

int run_tool(const std::filesystem::path& out, const std::vector<std::filesystem::path>& drawings) {
    // The single quotes carry spaces in paths through the shell, so a path must not contain a
    // single quote itself.
    std::string command = std::string("'") + FENLOWE_ATLAS_TOOL + "' test '" + out.string() + "'";
    for (const auto& d : drawings) command += " '" + d.string() + "'";
    command += " 2>/dev/null";
    // Zero means the tool succeeded. Its error output is discarded, so a failing test shows only
    // the status.
    return std::system(command.c_str());
}

struct Frame {
    int x, y, w, h;
    float pivot_x, pivot_y;
};

}  // namespace

TEST(AtlasTool, PacksDrawingsWithStraightAlpha) {
    test::TempFolder folder;
    auto soft =
        folder.write("art/soft.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
        <rect width="20" height="20" fill="#ffffff" opacity="0.5"/></svg>)");
    auto solid = folder.write("art/solid.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 10"
        data-pivot="0.5 0"><rect width="30" height="10" fill="#ff0000"/></svg>)");
    auto out = folder.path() / "atlases";
    ASSERT_EQ(run_tool(out, {solid, soft}), 0);

    nlohmann::json doc = nlohmann::json::parse(std::ifstream(out / "test.json"));
    std::map<std::string, Frame> frames;
    for (const auto& f : doc["frames"]) {
        frames[f["name"]] = {f["x"], f["y"], f["w"], f["h"], f["pivot"][0], f["pivot"][1]};
    }
    ASSERT_EQ(frames.size(), 2u);
    const Frame& a = frames["soft"];
    const Frame& b = frames["solid"];
    EXPECT_EQ((std::pair{a.w, a.h}), (std::pair{20, 20}));
    EXPECT_EQ((std::pair{b.w, b.h}), (std::pair{30, 10}));
    EXPECT_EQ((std::pair{b.pivot_x, b.pivot_y}), (std::pair{0.5f, 0.0f}));
    // Two rectangles are apart when, on either axis, one ends at or before the start of the other;
    // touching edges pass.
    bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
    EXPECT_TRUE(apart);

    engine::RgbaImage png;
    std::string error;
    ASSERT_TRUE(engine::read_png(out / "test.png", png, error)) << error;
    EXPECT_EQ(png.width, doc["width"].get<int>());
    EXPECT_EQ(png.height, doc["height"].get<int>());
    // This has to hold before any pixel is read, since the positions sampled below come from the
    // JSON and not from the image.
    for (const auto& f : {a, b})
        ASSERT_TRUE(f.x >= 0 && f.y >= 0 && f.x + f.w <= png.width && f.y + f.h <= png.height);
    // Half-transparent white stays white: premultiplied colour would be grey.
    const uint8_t* p = png.at(a.x + 10, a.y + 10);
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2]}), (std::vector<int>{255, 255, 255}));
    // Half of 255 is 127.5, so 127 to 129 are accepted whichever way it is rounded.
    EXPECT_NEAR(p[3], 128, 1);
    const uint8_t* q = png.at(b.x + 15, b.y + 5);
    EXPECT_EQ((std::vector<int>{q[0], q[1], q[2], q[3]}), (std::vector<int>{255, 0, 0, 255}));

    // Each frame also has a file of its own: the sheet's pixels of the frame and of the pixel around it.
    for (const auto& [name, f] : frames) {
        engine::RgbaImage alone;
        const auto file =
            engine::region_folder_of(out / "test.png") / engine::region_file_name({f.x, f.y, f.w, f.h});
        ASSERT_TRUE(engine::read_png(file, alone, error)) << error;
        // The border pixel exists only where the sheet goes on: a frame at x 0 has nothing to its
        // left and starts at column 0 of its own file, any other frame at column 1.
        const engine::RegionCut cut = engine::region_cut(f.x, f.y, f.w, f.h, png.width, png.height);
        ASSERT_EQ((std::pair{alone.width, alone.height}), (std::pair{cut.width, cut.height})) << name;
        EXPECT_EQ(cut.frame_x, f.x > 0 ? 1 : 0) << name;
        for (int y = 0; y < cut.height; ++y) {
            for (int x = 0; x < cut.width; ++x) {
                ASSERT_EQ(std::memcmp(alone.at(x, y), png.at(cut.x + x, cut.y + y), 4), 0)
                    << name << " " << x;
            }
        }
    }
}

TEST(AtlasTool, RefusesUnreadableArt) {
    test::TempFolder folder;
    auto bad = folder.write("art/bad.svg", "this is not an svg");
    EXPECT_NE(run_tool(folder.path() / "atlases", {bad}), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "atlases" / "test.png"));
}
