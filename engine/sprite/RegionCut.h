#pragma once
// Where a sprite's region is cut from its atlas: its frame within the sheet, with a border of one pixel
// where the sheet has one, so that filtering at the frame's edges reads what it reads in the whole
// sheet. The atlas tool writes each frame's cut as a file of its own (region_file_of), and the renderer
// cuts the same rectangle when it has only the sheet, so both give the same pixels.
#include <algorithm>
#include <filesystem>
#include <string>

namespace engine {

struct RegionCut {
    int x = 0, y = 0, width = 0, height = 0;  // the cut, in the sheet
    int frame_x = 0, frame_y = 0;             // the frame's corner within the cut
    int frame_width = 0, frame_height = 0;    // the frame, kept inside the sheet
};

inline RegionCut region_cut(int x, int y, int width, int height, int sheet_width, int sheet_height) {
    const int fx = std::clamp(x, 0, sheet_width), fy = std::clamp(y, 0, sheet_height);
    const int fw = std::clamp(width, 0, sheet_width - fx), fh = std::clamp(height, 0, sheet_height - fy);
    RegionCut cut;
    cut.x = std::max(0, fx - 1);
    cut.y = std::max(0, fy - 1);
    cut.width = std::min(sheet_width, fx + fw + 1) - cut.x;
    cut.height = std::min(sheet_height, fy + fh + 1) - cut.y;
    cut.frame_x = fx - cut.x;
    cut.frame_y = fy - cut.y;
    cut.frame_width = fw;
    cut.frame_height = fh;
    return cut;
}

// The file of a frame's own cut: atlases/<sheet>/<frame>.png beside atlases/<sheet>.png. Empty for a
// name that would lead out of that folder (names come from a file on disk).
inline std::string region_file_of(const std::string& sheet, const std::string& frame) {
    if (frame.empty() || frame == "." || frame == ".." || frame.find('/') != std::string::npos) return {};
    const std::filesystem::path path(sheet);
    return (path.parent_path() / path.stem() / (frame + ".png")).string();
}

}  // namespace engine
