/*
 * Records opaque spans row by row and shrinks a box to what they leave visible. add() widens or
 * replaces a row's span and uncovered() reads it, so a draw added before it is tested would count
 * as hidden by itself.
 */
#include "engine/render/CoverMap.h"

#include <algorithm>

namespace engine {

void CoverMap::add(int x0, int y0, int x1, int y1) {
    if (x0 >= x1) return;
    const int rows = static_cast<int>(rows_.size());
    for (int y = std::max(0, y0); y < std::min(rows, y1); ++y) {
        auto& span = rows_[static_cast<size_t>(y)];
        // With [0, 10) kept, [5, 30) joins it to [0, 30), [20, 50) replaces it as the longer, and
        // [12, 15) is dropped.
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

CoverMap::Box CoverMap::uncovered(Box box) const {
    Box out{box.x1, box.y1, box.x0, box.y0};
    if (box.empty()) return {};
    for (int y = box.y0; y < box.y1; ++y) {
        // A span strictly inside the box trims neither end, since the result is one box without
        // holes; rows outside the map count as uncovered.
        int from = box.x0, to = box.x1;  // the row's pixels not covered lie within [from, to)
        if (y >= 0 && y < static_cast<int>(rows_.size())) {
            const auto [begin, end] = rows_[static_cast<size_t>(y)];
            if (begin < end && begin <= box.x0 && end >= box.x1) continue;
            if (begin < end && begin <= box.x0 && end > box.x0) from = end;
            if (begin < end && end >= box.x1 && begin < box.x1) to = begin;
        }
        out = {std::min(out.x0, from), std::min(out.y0, y), std::max(out.x1, to), std::max(out.y1, y + 1)};
    }
    return out.empty() ? Box{} : out;
}

}  // namespace engine
