#pragma once
// The part of a frame that opaque draws cover, row by row, built from the
// last draw back to the first, so that a draw lying wholly under later
// opaque ones can be left out. Each pixel row keeps one covered span, the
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
    // Whether every pixel of [x0, x1) x [y0, y1) is covered.
    bool hides(int x0, int y0, int x1, int y1) const;

  private:
    std::vector<std::pair<int, int>> rows_;  // [begin, end) a row
};

}  // namespace engine
