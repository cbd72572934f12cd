// The software renderer's mesh filler against SDL's own geometry call: the same pixels for plain,
// blended, shaded and textured triangles, and a mesh's shared edges filled exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/sdl/TriangleFill.h"

namespace {

constexpr int size = 200;

struct Surface {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    explicit Surface(uint32_t ground) { SDL_FillRect(surface, nullptr, ground); }
    ~Surface() { SDL_FreeSurface(surface); }
    uint32_t at(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
};

int largest_channel_gap(uint32_t a, uint32_t b) {
    int gap = 0;
    for (int shift = 0; shift < 32; shift += 8)
        gap = std::max(gap,
                       std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
    return gap;
}

// A soft gradient with an alpha ramp: neighbouring texels differ by a few steps, so a texel read one
// place over shows as a small gap only.
std::vector<uint32_t> gradient_texels(int w, int h) {
    std::vector<uint32_t> texels(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t a = 255 - static_cast<uint32_t>(y * 3), r = static_cast<uint32_t>(x * 4),
                           g = static_cast<uint32_t>(y * 4), b = 200;
            texels[static_cast<size_t>(y * w + x)] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    return texels;
}

SDL_Vertex corner(float x, float y, SDL_Color c, float u = 0, float v = 0) { return {{x, y}, c, {u, v}}; }

struct Case {
    const char* name;
    std::vector<SDL_Vertex> triangles;
    bool textured;
    bool blend;
};

}  // namespace

TEST(TriangleFill, DrawsWhatSdlsGeometryDraws) {
    const SDL_Color peach{255, 200, 160, 255}, glass{40, 90, 200, 128}, mint{120, 230, 190, 255};
    const SDL_Color white{255, 255, 255, 255}, tint{255, 180, 120, 200};
    const std::vector<Case> cases{
        // A long thin sliver across the surface, as a tunnel's walls are, and a fan beside it.
        {"plain",
         {corner(-300, 10, peach), corner(500, 180, peach), corner(-300, 30, peach), corner(20, 20, mint),
          corner(90, 60, mint), corner(40, 150, mint)},
         false,
         false},
        {"blended", {corner(10, 10, glass), corner(190, 40, glass), corner(60, 190, glass)}, false, true},
        {"shaded", {corner(10, 10, peach), corner(190, 40, glass), corner(60, 190, mint)}, false, true},
        {"textured",
         {corner(20, 20, white, 0, 0), corner(180, 30, white, 1, 0), corner(30, 170, white, 0, 1),
          corner(180, 30, white, 1, 0), corner(170, 180, white, 1, 1), corner(30, 170, white, 0, 1)},
         true,
         true},
        {"tinted",
         {corner(5, 195, tint, 0, 1), corner(100, 5, tint, 0.5f, 0), corner(195, 150, tint, 1, 1)},
         true,
         true},
    };
    const int tw = 64, th = 64;
    const std::vector<uint32_t> texels = gradient_texels(tw, th);
    const engine::TexelSource texture{texels.data(), tw, tw, th};
    const uint32_t ground = 0xff303030;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface ours(ground), theirs(ground);
        const SDL_Rect whole{0, 0, size, size};
        engine::fill_triangles(*ours.surface, whole, c.triangles.data(), static_cast<int>(c.triangles.size()),
                               c.textured ? &texture : nullptr, c.blend);

        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(theirs.surface);
        SDL_Texture* sdl_texture = nullptr;
        if (c.textured) {
            sdl_texture =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, tw, th);
            SDL_UpdateTexture(sdl_texture, nullptr, texels.data(), tw * 4);
            SDL_SetTextureBlendMode(sdl_texture, SDL_BLENDMODE_BLEND);
        }
        SDL_SetRenderDrawBlendMode(renderer, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, sdl_texture, c.triangles.data(), static_cast<int>(c.triangles.size()),
                           nullptr, 0);
        SDL_RenderFlush(renderer);

        int drawn = 0, differing = 0, worst_inside = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const uint32_t mine = ours.at(x, y), sdl = theirs.at(x, y);
                if (sdl != ground || mine != ground) ++drawn;
                const int gap = largest_channel_gap(mine, sdl);
                // A pixel on an edge may fall to either side; inside, only rounding and a texel over.
                const bool on_edge = (mine == ground) != (sdl == ground);
                if (on_edge) {
                    ++differing;
                } else {
                    worst_inside = std::max(worst_inside, gap);
                }
            }
        }
        EXPECT_GT(drawn, 2000);
        EXPECT_LT(differing, drawn / 50);
        EXPECT_LE(worst_inside, 12);
        if (sdl_texture) SDL_DestroyTexture(sdl_texture);
        SDL_DestroyRenderer(renderer);
    }
}

TEST(TriangleFill, AMeshFillsEachPixelOnceAndOnlyInsideItsClip) {
    // Half-white glass over black: a pixel filled twice along the shared diagonal would be lighter, one
    // left out would stay black.
    const SDL_Color glass{255, 255, 255, 128};
    const std::vector<SDL_Vertex> quad{corner(10.3f, 10.6f, glass),   corner(150.2f, 40.1f, glass),
                                       corner(30.7f, 170.4f, glass),  corner(150.2f, 40.1f, glass),
                                       corner(160.9f, 190.2f, glass), corner(30.7f, 170.4f, glass)};
    Surface black(0xff000000);
    const SDL_Rect clip{0, 0, size, 120};
    engine::fill_triangles(*black.surface, clip, quad.data(), static_cast<int>(quad.size()), nullptr, true);
    const uint32_t once = 0xff000000 | 128u * 255 / 255 << 16 | 128u << 8 | 128u;
    int filled = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const uint32_t pixel = black.at(x, y);
            if (pixel == 0xff000000) continue;
            ++filled;
            ASSERT_EQ(pixel, once) << x << ", " << y;
            ASSERT_LT(y, 120) << x;
        }
    }
    // The quad's middle row is whole from one edge to the other.
    EXPECT_GT(filled, 10000);
    const int row = 100;
    int first = -1, last = -1;
    for (int x = 0; x < size; ++x) {
        if (black.at(x, row) == 0xff000000) continue;
        if (first < 0) first = x;
        last = x;
    }
    for (int x = first; x <= last; ++x) EXPECT_NE(black.at(x, row), 0xff000000u) << x;
}
