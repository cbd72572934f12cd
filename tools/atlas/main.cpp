// Rasterises one atlas: every SVG given becomes a frame of <name>.png, and
// <name>.json lists the frames (name, x, y, w, h, pivot) for the engine's
// sprite library. Runs once at build time, so the game only loads PNGs.
//
//   fenlowe_atlas NAME OUT_DIR ART.svg...
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "ShelfPacker.h"
#include "StraightAlpha.h"
#include "SvgArt.h"

namespace {

constexpr int padding = 2;

int fail(const std::string& message) {
    std::fprintf(stderr, "fenlowe_atlas: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace atlas_tool;
    if (argc < 4) return fail("usage: fenlowe_atlas NAME OUT_DIR ART.svg...");
    std::string atlas = argv[1];
    std::filesystem::path out_dir = argv[2];

    std::map<std::string, SvgArt> arts;  // by name, so the output does not depend on argument order
    for (int i = 3; i < argc; ++i) {
        std::string error;
        auto art = SvgArt::open(argv[i], error);
        if (!art) return fail(error);
        std::string name = art->name();
        if (!arts.emplace(name, std::move(*art)).second) return fail("two drawings named " + name);
    }

    std::vector<PackItem> items;
    for (const auto& [name, art] : arts) {
        items.push_back(
            {name, static_cast<int>(std::ceil(art.width())), static_cast<int>(std::ceil(art.height()))});
    }
    PackedSheet sheet = pack(items, padding);

    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet.width, sheet.height);
    cairo_t* cr = cairo_create(image);
    nlohmann::json frames = nlohmann::json::array();
    std::string error;
    bool ok = true;
    for (const auto& item : items) {
        const SvgArt& art = arts.at(item.name);
        ok = ok && art.render(cr, item.x, item.y, item.width, item.height, error);
        frames.push_back({{"name", item.name},
                          {"x", item.x},
                          {"y", item.y},
                          {"w", item.width},
                          {"h", item.height},
                          {"pivot", {art.pivot_x(), art.pivot_y()}}});
    }
    cairo_destroy(cr);
    std::filesystem::create_directories(out_dir);
    ok = ok && engine::write_png(out_dir / (atlas + ".png"), straight_rgba(image), error);
    cairo_surface_destroy(image);
    if (!ok) return fail(error);

    nlohmann::json doc{{"image", atlas + ".png"},
                       {"width", sheet.width},
                       {"height", sheet.height},
                       {"scale", 1},
                       {"frames", frames}};
    std::ofstream json(out_dir / (atlas + ".json"));
    json << doc.dump(1) << '\n';
    if (!json) return fail("cannot write " + (out_dir / (atlas + ".json")).string());
    return 0;
}
