#include "engine/render/CoverMap.h"

#include <algorithm>

namespace engine {

void CoverMap::add(int x0, int y0, int x1, int y1) {
    if (x0 >= x1) return;
    const int rows = static_cast<int>(rows_.size());
    for (int y = std::max(0, y0); y < std::min(rows, y1); ++y) {
        auto& span = rows_[static_cast<size_t>(y)];
        if (span.first >= span.second || x1 - x0 > span.second - span.first) {
            if (span.first < span.second && x0 <= span.second && x1 >= span.first) {
                span = {std::min(span.first, x0), std::max(span.second, x1)};
            } else {
                span = {x0, x1};
            }
        } else if (x0 <= span.second && x1 >= span.first) {
            span = {std::min(span.first, x0), std::max(span.second, x1)};
        }
    }
}

bool CoverMap::hides(int x0, int y0, int x1, int y1) const {
    if (x0 >= x1 || y0 >= y1 || y0 < 0 || y1 > static_cast<int>(rows_.size())) return false;
    for (int y = y0; y < y1; ++y) {
        const auto& span = rows_[static_cast<size_t>(y)];
        if (span.first > x0 || span.second < x1) return false;
    }
    return true;
}

}  // namespace engine
