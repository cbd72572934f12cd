// Rasterises one atlas: every SVG given becomes a frame of <name>.png, and
// <name>.json lists the frames (name, x, y, w, h, pivot) for the engine's
// sprite library. Runs once at build time, so the game only loads PNGs.
//
// Each frame is also written alone, into the folder <name>/ with the pixel of
// the sheet around it (engine/sprite/RegionCut.h): a window decodes only the frames it shows, never a
// whole sheet of tens of megabytes on a frame.
//
//   fenlowe_atlas NAME OUT_DIR ART.svg-or-FOLDER...
//
// A folder stands for every SVG drawing in it.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "CoveredBox.h"
#include "RegionFiles.h"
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

    std::vector<std::filesystem::path> drawings;
    for (int i = 3; i < argc; ++i) {
        if (!std::filesystem::is_directory(argv[i])) {
            drawings.emplace_back(argv[i]);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            if (entry.path().extension() == ".svg") drawings.push_back(entry.path());
        }
    }

    std::map<std::string, SvgArt> arts;  // by name, so the output does not depend on argument order
    for (const auto& drawing : drawings) {
        std::string error;
        auto art = SvgArt::open(drawing, error);
        if (!art) return fail(error);
        std::string name = art->name();
        if (!arts.emplace(name, std::move(*art)).second) return fail("two drawings named " + name);
    }

    std::vector<PackItem> items;
    std::map<std::string, Box> boxes;  // the part of each drawing that goes on the sheet
    for (const auto& [name, art] : arts) {
        std::string error;
        Box whole{0, 0, static_cast<int>(std::ceil(art.width())), static_cast<int>(std::ceil(art.height()))};
        Box box = art.trimmed() ? covered_box(art, error) : whole;
        if (!error.empty()) return fail(error);
        boxes[name] = box;
        items.push_back({name, box.width, box.height});
    }
    PackedSheet sheet = pack(items, padding);

    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet.width, sheet.height);
    cairo_t* cr = cairo_create(image);
    nlohmann::json frames = nlohmann::json::array();
    std::string error;
    bool ok = true;
    for (const auto& item : items) {
        const SvgArt& art = arts.at(item.name);
        const Box& box = boxes.at(item.name);
        const double width = std::ceil(art.width()), height = std::ceil(art.height());
        cairo_save(cr);
        cairo_rectangle(cr, item.x, item.y, item.width, item.height);
        cairo_clip(cr);
        ok = ok && art.render(cr, item.x - box.x, item.y - box.y, width, height, error);
        cairo_restore(cr);
        // The pivot stays on the same point of the drawing: measured from the kept box's lower left corner.
        const double pivot_x = (art.pivot_x() * width - box.x) / box.width;
        const double pivot_y = (art.pivot_y() * height - (height - box.y - box.height)) / box.height;
        frames.push_back({{"name", item.name},
                          {"x", item.x},
                          {"y", item.y},
                          {"w", item.width},
                          {"h", item.height},
                          {"pivot", {pivot_x, pivot_y}}});
    }
    cairo_destroy(cr);
    std::filesystem::create_directories(out_dir);
    const engine::RgbaImage sheet_pixels = straight_rgba(image);
    cairo_surface_destroy(image);
    ok = ok && engine::write_png(out_dir / (atlas + ".png"), sheet_pixels, error);
    ok = ok && write_region_files(sheet_pixels, items, out_dir / atlas, error);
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
