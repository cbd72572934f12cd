/*
 * Finds the smallest rectangle holding the drawing's painted pixels by rendering it once at full
 * size onto a transparent scratch surface and scanning the alpha. If rendering fails, error is
 * filled and the default box comes back, so callers must check error rather than the box.
 */
#include "CoveredBox.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace atlas_tool {

Box covered_box(const SvgArt& art, std::string& error) {
    const int width = static_cast<int>(std::ceil(art.width())),
              height = static_cast<int>(std::ceil(art.height()));
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(scratch);
    const bool drawn = art.render(cr, 0, 0, width, height, error);
    cairo_destroy(cr);
    cairo_surface_flush(scratch);
    Box box;
    if (drawn) {
        const unsigned char* data = cairo_image_surface_get_data(scratch);
        const int stride = cairo_image_surface_get_stride(scratch);
        int left = width, top = height, right = -1, bottom = -1;
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                // The top byte is alpha, so even the faintest antialiased edge counts as covered.
                if ((row[x] >> 24) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // Bounds are inclusive: columns 3 to 7 give width 5. With nothing covered, right is still
        // -1 and the one-pixel default stands.
        if (right >= 0) box = {left, top, right - left + 1, bottom - top + 1};
    }
    cairo_surface_destroy(scratch);
    return box;
}

}  // namespace atlas_tool
