#pragma once
// Every frame of a sheet written as a PNG of its own, cut as the renderer cuts it (RegionCut.h), into
// a folder that holds nothing else: what was there is removed first, so a frame that left the atlas or
// moved in it leaves no file behind.
#include <filesystem>
#include <string>
#include <vector>

#include "ShelfPacker.h"
#include "engine/sdl/PngFile.h"

namespace atlas_tool {

bool write_region_files(const engine::RgbaImage& sheet, const std::vector<PackItem>& frames,
                        const std::filesystem::path& folder, std::string& error);

}  // namespace atlas_tool
