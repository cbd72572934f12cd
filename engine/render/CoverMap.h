#pragma once
// The part of a frame that opaque draws cover, row by row, built from the
// last draw back to the first, so that a draw lying under later opaque ones
// can be left out or cut to the part that shows. Each pixel row keeps one covered span, the
// widest it has been given where spans do not touch, so the map may miss
// cover but never claims any that is not there.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class CoverMap {
  public:
    explicit CoverMap(int height) : rows_(static_cast<size_t>(height > 0 ? height : 0), {0, 0}) {}

    // The pixels [x0, x1) x [y0, y1) are painted opaque.
    void add(int x0, int y0, int x1, int y1);
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
        bool empty() const { return x0 >= x1 || y0 >= y1; }
    };
    // The smallest box holding every pixel of the given one that is not
    // covered; empty when all of it is.
    Box uncovered(Box box) const;

  private:
    std::vector<std::pair<int, int>> rows_;  // [begin, end) a row
};

}  // namespace engine
