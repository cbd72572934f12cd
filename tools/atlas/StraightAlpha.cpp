/*
 * Converts a cairo image, which must hold four bytes per pixel as ARGB32 does, into tightly packed
 * RGBA bytes, dividing the alpha back out of each colour. The surface is only read and stays the
 * caller's to destroy.
 */
#include "StraightAlpha.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

namespace atlas_tool {

engine::RgbaImage straight_rgba(cairo_surface_t* image) {
    cairo_surface_flush(image);
    engine::RgbaImage out;
    out.width = cairo_image_surface_get_width(image);
    out.height = cairo_image_surface_get_height(image);
    const uint8_t* data = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
    uint8_t* o = out.pixels.data();
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x, o += 4) {
            uint32_t p;  // native-endian 0xAARRGGBB
            std::memcpy(&p, data + static_cast<size_t>(y) * stride + x * 4, 4);
            uint32_t a = p >> 24;
            // Half of alpha is added to round to nearest: colour 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. Zero alpha skips the division and yields black.
            auto channel = [a](uint32_t c) {
                return static_cast<uint8_t>(a == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + a / 2) / a));
            };
            o[0] = channel((p >> 16) & 0xff);
            o[1] = channel((p >> 8) & 0xff);
            o[2] = channel(p & 0xff);
            o[3] = static_cast<uint8_t>(a);
        }
    }
    return out;
}

}  // namespace atlas_tool
