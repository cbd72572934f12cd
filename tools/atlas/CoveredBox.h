#pragma once
// The part of a drawing that anything covers: the frame a trimmed drawing is
// cut to. A drawing that covers nothing keeps a one-pixel box at its corner.
#include <string>

#include "SvgArt.h"

namespace atlas_tool {

struct Box {
    int x = 0, y = 0, width = 1, height = 1;  // pixels, y down, in the drawing's own size
};

Box covered_box(const SvgArt& art, std::string& error);

}  // namespace atlas_tool
