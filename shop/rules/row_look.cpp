/*
 * Tests size thresholds from large to small and returns the first match: 400 by 300 gives 0.6, 100
 * by 130 gives 1.4.
 */
#include "shop/rules/row_look.h"

namespace shop_rules {

float row_image_scale(engine::Vec2 native_size) {
    const float w = native_size.x, h = native_size.y;
    if (w > 350 && h > 475) return 0.4f;
    if (w > 350) return 0.6f;
    if (w > 175) return 1.0f;
    if (h > 125) return 1.4f;
    if (w > 95 || h > 80) return 2.0f;
    return 4.0f;
}

}  // namespace shop_rules
