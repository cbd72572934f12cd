/*
 * Estimates a sheet width from the padded area, then fills shelves from the top down in sorted
 * order, writing each position back into the caller's items. The returned size is what the shelves
 * really used, so it can be narrower than the estimate; no items give a 0 x 0 sheet.
 */
#include "ShelfPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace atlas_tool {

PackedSheet pack(std::vector<PackItem>& items, int padding) {
    PackedSheet sheet;
    if (items.empty()) return sheet;
    long long area = 0;
    int widest = 0;
    for (const auto& item : items) {
        area += static_cast<long long>(item.width + padding) * (item.height + padding);
        widest = std::max(widest, item.width + 2 * padding);
    }
    // A roughly square sheet, in steps of 64 pixels.
    int target = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area) * 1.15)));
    // Rounds up to a multiple of 64 (130 becomes 192), but never below the widest item with
    // padding on both sides.
    int sheet_width = std::max(widest, (target + 63) / 64 * 64);

    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices leaves the items in place; the name breaks ties between equal heights.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (items[a].height != items[b].height) return items[a].height > items[b].height;
        return items[a].name < items[b].name;
    });

    int x = padding, y = padding, shelf_height = 0;
    for (size_t index : order) {
        PackItem& item = items[index];
        if (x + item.width + padding > sheet_width && x > padding) {
            y += shelf_height + padding;
            x = padding;
            shelf_height = 0;
        }
        item.x = x;
        item.y = y;
        x += item.width + padding;
        shelf_height = std::max(shelf_height, item.height);
        sheet.width = std::max(sheet.width, x);
    }
    sheet.height = y + shelf_height + padding;
    return sheet;
}

}  // namespace atlas_tool
