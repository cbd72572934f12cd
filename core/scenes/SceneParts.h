#pragma once
// Small helpers the scene builders share: a canvas root and images and texts
// placed by a layout row.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scene_parts {

// The house palette: soft pastels and a warm dark ink for text.
inline constexpr engine::Color cream{1.0f, 0.96f, 0.92f, 1};
inline constexpr engine::Color blush{0.99f, 0.8f, 0.82f, 1};
inline constexpr engine::Color sky{0.78f, 0.89f, 0.98f, 1};
inline constexpr engine::Color mint{0.8f, 0.94f, 0.86f, 1};
inline constexpr engine::Color butter{1.0f, 0.93f, 0.7f, 1};
inline constexpr engine::Color ink{0.36f, 0.3f, 0.38f, 1};

struct Place {
    engine::Vec2 position;
    engine::Vec2 size;
};

// The full-screen root of a scene's interface, 1080 x 1920, taking no hits.
engine::GameObject& canvas(engine::Scene& scene, engine::Color background = cream);
engine::Image& image(engine::Scene& scene, const std::string& name, engine::GameObject* parent, Place place,
                     engine::Color color = {1, 1, 1, 1});
engine::Text& text(engine::Scene& scene, const std::string& name, engine::GameObject* parent, Place place,
                   std::string content, int font_size, engine::Color color = ink);

}  // namespace scene_parts
