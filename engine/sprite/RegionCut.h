#pragma once
// Where a sprite's region is cut from its atlas: its frame within the sheet, with a border of one pixel
// where the sheet has one, so that filtering at the frame's edges reads what it reads in the whole
// sheet. The atlas tool writes each frame's cut as a file of its own (region_file_name), and the
// renderer cuts the same rectangle from it, or from the sheet when it has no file, so both give the same
// pixels.
#include <algorithm>
#include <filesystem>
#include <optional>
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

// A frame's own cut is the file atlases/<sheet>/<x>_<y>_<w>_<h>.png beside atlases/<sheet>.png, named by
// the frame's place in the sheet, so that a part of a frame (a slice of a framed panel) finds the file
// that holds it.
struct FrameBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const FrameBox&) const = default;
    bool holds(const FrameBox& part) const {
        return part.x >= x && part.y >= y && part.x + part.width <= x + width &&
               part.y + part.height <= y + height;
    }
};

inline std::filesystem::path region_folder_of(const std::filesystem::path& sheet) {
    return sheet.parent_path() / sheet.stem();
}

inline std::string region_file_name(const FrameBox& frame) {
    return std::to_string(frame.x) + "_" + std::to_string(frame.y) + "_" + std::to_string(frame.width) + "_" +
           std::to_string(frame.height) + ".png";
}

// The frame a file name stands for; nothing for a name region_file_name does not make.
inline std::optional<FrameBox> frame_of_region_file(const std::string& name) {
    FrameBox box;
    int* parts[] = {&box.x, &box.y, &box.width, &box.height};
    size_t at = 0;
    for (size_t i = 0; i < 4; ++i) {
        const size_t end = name.find(i < 3 ? '_' : '.', at);
        if (end == std::string::npos || end == at || end - at > 6) return std::nullopt;
        int value = 0;
        for (size_t k = at; k < end; ++k) {
            if (name[k] < '0' || name[k] > '9') return std::nullopt;
            value = value * 10 + (name[k] - '0');
        }
        *parts[i] = value;
        at = end + 1;
    }
    if (name.substr(at - 1) != ".png" || box.width <= 0 || box.height <= 0) return std::nullopt;
    return box;
}

}  // namespace engine
