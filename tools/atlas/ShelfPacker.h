#pragma once
// Places rectangles on shelves: tallest first, left to right, a new shelf
// when a row is full. Simple, deterministic and good enough for a few dozen
// sprites per atlas.
#include <string>
#include <vector>

namespace atlas_tool {

struct PackItem {
    std::string name;
    int width = 0, height = 0;
    int x = 0, y = 0;  // set by pack()
};

struct PackedSheet {
    int width = 0, height = 0;
};

// Packs the items in place (their order is kept) with `padding` pixels of
// empty space around each one.
PackedSheet pack(std::vector<PackItem>& items, int padding);

}  // namespace atlas_tool
