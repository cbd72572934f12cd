/*
 * Empties and recreates the target folder, then copies each frame's cut out of the finished sheet,
 * row by row, into its own PNG. It stops at the first failure with the reason in error, leaving
 * the files already written.
 */
#include "RegionFiles.h"

#include <algorithm>
#include <system_error>

#include "engine/sprite/RegionCut.h"

namespace atlas_tool {

bool write_region_files(const engine::RgbaImage& sheet, const std::vector<PackItem>& frames,
                        const std::filesystem::path& folder, std::string& error) {
    std::error_code failed;
    // Deletes the whole tree, so the folder must belong to this output alone. A folder that does
    // not exist yet is no error here.
    std::filesystem::remove_all(folder, failed);
    if (!failed) std::filesystem::create_directories(folder, failed);
    if (failed) {
        error = folder.string() + ": " + failed.message();
        return false;
    }
    for (const PackItem& frame : frames) {
        const engine::RegionCut cut =
            engine::region_cut(frame.x, frame.y, frame.width, frame.height, sheet.width, sheet.height);
        engine::RgbaImage region;
        region.width = cut.width;
        region.height = cut.height;
        region.pixels.resize(static_cast<size_t>(cut.width) * cut.height * 4);
        for (int row = 0; row < cut.height; ++row) {
            const uint8_t* from = sheet.at(cut.x, cut.y + row);
            std::copy(from, from + static_cast<ptrdiff_t>(cut.width) * 4,
                      region.pixels.begin() + static_cast<ptrdiff_t>(row) * cut.width * 4);
        }
        // The name comes from the frame's own rectangle, not from the cut, which may differ from
        // it.
        const auto file = folder / engine::region_file_name({frame.x, frame.y, frame.width, frame.height});
        if (!engine::write_png(file, region, error)) return false;
    }
    return true;
}

}  // namespace atlas_tool
