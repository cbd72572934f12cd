#include "engine/sdl/TriangleFill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

// What varies across a triangle: the texel point and the colour, each as a plane over the pixels.
constexpr int attribute_count = 6;  // u, v in texels, then r, g, b, a in 0-255

struct Plane {
    float at_origin[attribute_count];  // the value at pixel (0, 0)
    float per_x[attribute_count];
    float per_y[attribute_count];
};

struct Source {
    const TexelSource* texture;
    bool uniform;  // every corner of the same colour
    uint32_t r, g, b, a;
};

// The x where the edge from `a` to `b` (a above b) crosses the row centre y. Both triangles of a shared
// edge compute it from the same two points in the same order, so they agree to the bit.
float edge_x(const SDL_FPoint& a, const SDL_FPoint& b, float y) {
    return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
}

inline uint32_t mul255(uint32_t a, uint32_t b) { return a * b / 255; }

inline uint32_t pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// The texel tinted by the colour, channel by channel, as SDL's colour and alpha modulation do.
inline uint32_t tinted(uint32_t texel, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return pack(mul255(texel >> 24, a), mul255(texel >> 16 & 0xff, r), mul255(texel >> 8 & 0xff, g),
                mul255(texel & 0xff, b));
}

inline uint32_t channel_of(float f) { return static_cast<uint32_t>(std::clamp(static_cast<int>(f), 0, 255)); }

// Source over destination, straight alpha, as SDL's blend mode does it.
inline uint32_t blend_over(uint32_t source, uint32_t destination) {
    const uint32_t a = source >> 24;
    if (a == 255) return source;
    if (a == 0) return destination;
    const uint32_t keep = 255 - a;
    auto channel = [&](int shift) {
        const uint32_t s = (source >> shift & 0xff) * a / 255;
        const uint32_t d = destination >> shift & 0xff;
        return (s + keep * d / 255) << shift;
    };
    return (a + keep * (destination >> 24) / 255) << 24 | channel(16) | channel(8) | channel(0);
}

// One span of a row, from x0 to x1, its values at x0 stepped by per_x: the texel point (0, 1) and the
// colour (2 to 5), each only where it changes.
template <bool textured, bool uniform, bool blend>
void fill_span(uint32_t* row, int x0, int x1, float* value, const float* per_x, const Source& s) {
    const TexelSource* t = s.texture;
    const bool untinted = uniform && s.r == 255 && s.g == 255 && s.b == 255 && s.a == 255;
    for (int x = x0; x < x1; ++x) {
        uint32_t r = s.r, g = s.g, b = s.b, a = s.a;
        if constexpr (!uniform) {
            r = channel_of(value[2]);
            g = channel_of(value[3]);
            b = channel_of(value[4]);
            a = channel_of(value[5]);
        }
        uint32_t shaded;
        if constexpr (textured) {
            const int tx = std::min(std::max(static_cast<int>(value[0]), 0), t->width - 1);
            const int ty = std::min(std::max(static_cast<int>(value[1]), 0), t->height - 1);
            const uint32_t texel = t->pixels[static_cast<ptrdiff_t>(ty) * t->pitch + tx];
            shaded = untinted ? texel : tinted(texel, r, g, b, a);
            value[0] += per_x[0];
            value[1] += per_x[1];
        } else {
            shaded = pack(a, r, g, b);
        }
        if constexpr (!uniform) {
            for (int i = 2; i < attribute_count; ++i) value[i] += per_x[i];
        }
        if constexpr (blend) {
            row[x] = blend_over(shaded, row[x]);
        } else {
            row[x] = shaded;
        }
    }
}

template <bool textured, bool uniform>
void fill_span_blended_or_not(bool blend, uint32_t* row, int x0, int x1, float* value, const float* per_x,
                              const Source& s) {
    if (blend) {
        fill_span<textured, uniform, true>(row, x0, x1, value, per_x, s);
    } else {
        fill_span<textured, uniform, false>(row, x0, x1, value, per_x, s);
    }
}

void fill_one(SDL_Surface& target, const SDL_Rect& clip, const SDL_Vertex* v, const Source& source,
              bool blend) {
    const SDL_FPoint p0 = v[0].position, p1 = v[1].position, p2 = v[2].position;
    const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    if (!(std::abs(area) > 1e-6f)) return;

    Plane plane{};
    const float tw = source.texture ? static_cast<float>(source.texture->width) : 0;
    const float th = source.texture ? static_cast<float>(source.texture->height) : 0;
    float values[3][attribute_count];
    for (int k = 0; k < 3; ++k) {
        values[k][0] = v[k].tex_coord.x * tw;
        values[k][1] = v[k].tex_coord.y * th;
        values[k][2] = v[k].color.r;
        values[k][3] = v[k].color.g;
        values[k][4] = v[k].color.b;
        values[k][5] = v[k].color.a;
    }
    for (int i = 0; i < attribute_count; ++i) {
        const float d1 = values[1][i] - values[0][i], d2 = values[2][i] - values[0][i];
        plane.per_x[i] = (d1 * (p2.y - p0.y) - d2 * (p1.y - p0.y)) / area;
        plane.per_y[i] = (d2 * (p1.x - p0.x) - d1 * (p2.x - p0.x)) / area;
        plane.at_origin[i] = values[0][i] - plane.per_x[i] * p0.x - plane.per_y[i] * p0.y;
    }

    SDL_FPoint top = p0, mid = p1, bottom = p2;
    auto above = [](const SDL_FPoint& a, const SDL_FPoint& b) {
        return a.y < b.y || (a.y == b.y && a.x < b.x);
    };
    if (above(mid, top)) std::swap(mid, top);
    if (above(bottom, mid)) std::swap(bottom, mid);
    if (above(mid, top)) std::swap(mid, top);

    // The rows whose centres lie in [top, bottom).
    const int first_row = std::max(clip.y, static_cast<int>(std::ceil(top.y - 0.5f)));
    const int end_row = std::min(clip.y + clip.h, static_cast<int>(std::ceil(bottom.y - 0.5f)));
    const int clip_end_x = clip.x + clip.w;
    auto* rows = static_cast<Uint8*>(target.pixels);
    const bool textured = source.texture != nullptr;
    // A plain triangle of one colour is the same pixel across every span.
    const bool plain = !textured && source.uniform;
    const uint32_t plain_pixel = pack(source.a, source.r, source.g, source.b);
    const bool plain_covers = plain && (!blend || source.a == 255);
    float value[attribute_count];
    for (int y = first_row; y < end_row; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        const float long_x = edge_x(top, bottom, centre);
        const float short_x = centre < mid.y ? edge_x(top, mid, centre) : edge_x(mid, bottom, centre);
        const float left = std::min(long_x, short_x), right = std::max(long_x, short_x);
        // The columns whose centres lie in [left, right).
        const int x0 = std::max(clip.x, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(clip_end_x, static_cast<int>(std::ceil(right - 0.5f)));
        if (x0 >= x1) continue;
        auto* row = reinterpret_cast<uint32_t*>(rows + static_cast<ptrdiff_t>(y) * target.pitch);
        if (plain_covers) {
            std::fill(row + x0, row + x1, plain_pixel);
            continue;
        }
        for (int i = 0; i < attribute_count; ++i)
            value[i] = plane.at_origin[i] + plane.per_x[i] * (static_cast<float>(x0) + 0.5f) +
                       plane.per_y[i] * centre;
        if (textured && source.uniform) {
            fill_span_blended_or_not<true, true>(blend, row, x0, x1, value, plane.per_x, source);
        } else if (textured) {
            fill_span_blended_or_not<true, false>(blend, row, x0, x1, value, plane.per_x, source);
        } else if (plain) {
            fill_span_blended_or_not<false, true>(blend, row, x0, x1, value, plane.per_x, source);
        } else {
            fill_span_blended_or_not<false, false>(blend, row, x0, x1, value, plane.per_x, source);
        }
    }
}

}  // namespace

void fill_triangles(SDL_Surface& target, const SDL_Rect& clip, const SDL_Vertex* vertices, int count,
                    const TexelSource* texture, bool blend) {
    const SDL_Rect area{0, 0, target.w, target.h};
    SDL_Rect within;
    if (!SDL_IntersectRect(&area, &clip, &within)) return;
    for (int k = 0; k + 2 < count; k += 3) {
        const SDL_Vertex* v = vertices + k;
        const SDL_Color c = v[0].color;
        auto same = [&c](SDL_Color o) { return o.r == c.r && o.g == c.g && o.b == c.b && o.a == c.a; };
        const Source source{texture, same(v[1].color) && same(v[2].color), c.r, c.g, c.b, c.a};
        fill_one(target, within, v, source, blend);
    }
}

}  // namespace engine
