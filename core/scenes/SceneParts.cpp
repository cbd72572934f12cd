/*
 * Creates the canvas root and the placed images and texts for scene builders. Each call makes a
 * new object in the scene, adds one component to it and returns a reference the builder can adjust
 * further.
 */
#include "core/scenes/SceneParts.h"

namespace scene_parts {

engine::GameObject& canvas(engine::Scene& scene, engine::Color background) {
    auto& root = scene.create("Canvas");
    root.set_size({1080, 1920});
    auto& img = root.add_component<engine::Image>();
    img.color = background;
    // The background fills the whole canvas, so it must not take hits itself.
    img.raycast_target = false;
    return root;
}

engine::Image& image(engine::Scene& scene, const std::string& name, engine::GameObject* parent, Place place,
                     engine::Color color) {
    auto& o = scene.create(name, parent);
    // The position is local, so a layout row is read relative to the parent passed in.
    o.set_local_position(place.position);
    o.set_size(place.size);
    auto& img = o.add_component<engine::Image>();
    img.color = color;
    return img;
}

engine::Text& text(engine::Scene& scene, const std::string& name, engine::GameObject* parent, Place place,
                   std::string content, int font_size, engine::Color color) {
    auto& o = scene.create(name, parent);
    o.set_local_position(place.position);
    o.set_size(place.size);
    auto& t = o.add_component<engine::Text>(std::move(content), font_size);
    t.color = color;
    return t;
}

}  // namespace scene_parts
