#pragma once
// A small scene for renderer tests: objects with an image or a text placed
// on the canvas, rendered offscreen, and ways to look at the pixels.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace test {

inline const engine::Color brown{0.357f, 0.239f, 0.2f, 1};

inline engine::Image& add_image(engine::Engine& e, const std::string& name, engine::Vec2 at,
                                engine::Vec2 size, engine::Sprite sprite = {}, engine::Color color = {},
                                engine::GameObject* parent = nullptr) {
    auto& o = e.create_object(name, parent);
    o.set_local_position(at);
    o.set_size(size);
    auto& image = o.add_component<engine::Image>(std::move(sprite));
    image.color = color;
    return image;
}

inline engine::Text& add_text(engine::Engine& e, const std::string& name, const std::string& text,
                              engine::Vec2 at, engine::Vec2 size, int font_size = 64,
                              const std::string& font = "basic") {
    auto& o = e.create_object(name);
    o.set_local_position(at);
    o.set_size(size);
    auto& t = o.add_component<engine::Text>(text, font_size);
    t.font = font;
    t.color = brown;
    return t;
}

struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    // The pixel under a canvas point, for a frame the canvas fills exactly.
    const uint8_t* at_canvas(engine::Vec2 p) const {
        float scale = width / 1080.0f;
        return at(static_cast<int>(width / 2 + p.x * scale), static_cast<int>(height / 2 - p.y * scale));
    }
    bool operator==(const Frame&) const = default;
};

inline Frame render(const engine::Engine& e, int width = 540, int height = 960) {
    engine::OffscreenRenderer renderer(width, height);
    renderer.present(engine::build_draw_list(e));
    return {renderer.width(), renderer.height(), renderer.rgba()};
}

inline bool near_color(const uint8_t* p, engine::Color c, int tolerance = 6) {
    auto close = [&](uint8_t v, float want) {
        return std::abs(v - static_cast<int>(want * 255 + 0.5f)) <= tolerance;
    };
    return close(p[0], c.r) && close(p[1], c.g) && close(p[2], c.b);
}

// The canvas's own background colour, where nothing is drawn.
inline const engine::Color paper{1.0f, 0.980f, 0.941f};

struct Ink {
    int pixels = 0;
    int min_x = 1 << 30, min_y = 1 << 30, max_x = -1, max_y = -1;
};

// Pixels that differ clearly from the background.
inline Ink ink(const Frame& f) {
    Ink out;
    for (int y = 0; y < f.height; ++y) {
        for (int x = 0; x < f.width; ++x) {
            if (near_color(f.at(x, y), paper, 40)) continue;
            ++out.pixels;
            out.min_x = std::min(out.min_x, x);
            out.min_y = std::min(out.min_y, y);
            out.max_x = std::max(out.max_x, x);
            out.max_y = std::max(out.max_y, y);
        }
    }
    return out;
}

}  // namespace test
