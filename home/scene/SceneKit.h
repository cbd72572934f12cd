#pragma once
// The few ways the home room's builder makes its objects: a named object at a place, an image (a flat
// colour or a picture of the room's art), a text, a button with its handler, and the sounds by name.
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace scene_kit {

struct Place {
    engine::Vec2 at{};
    engine::Vec2 size{100, 100};
};

// The room's art: a sprite of the atlas "home", a labelled stand-in where the art lacks it.
engine::Sprite art(const std::string& name, engine::Vec2 size);
// A sound of the sound folder, or a silent clip of that name where the folder has none (the room's
// music tracks are found by their names either way).
engine::AudioClip sound(const std::string& name);

class Kit {
public:
    explicit Kit(engine::Scene& scene) : scene_(scene) {}

    engine::GameObject& object(const std::string& name, engine::GameObject* parent, Place place = {},
                               bool shown = true);
    // An image in a flat colour, taking no taps.
    engine::Image& panel(const std::string& name, engine::GameObject* parent, Place place, engine::Color colour,
                         bool shown = true);
    // An image of the room's art (named after the object unless `picture` says otherwise).
    engine::Image& picture(const std::string& name, engine::GameObject* parent, Place place,
                           const std::string& picture = "", bool shown = true);
    engine::Text& text(const std::string& name, engine::GameObject* parent, Place place, std::string content,
                       int size = 40, engine::Color colour = ink);
    // A tappable panel with an optional label; `pressed` gets the button's own object.
    engine::Button& button(const std::string& name, engine::GameObject* parent, Place place,
                           std::function<void(engine::GameObject&)> pressed, const std::string& label = "",
                           engine::Color colour = cream, bool shown = true);
    // A bar that fills from the left.
    engine::Image& bar(const std::string& name, engine::GameObject* parent, Place place, engine::Color colour);

    engine::Scene& scene() { return scene_; }

    static constexpr engine::Color ink{0.36f, 0.24f, 0.2f, 1};
    static constexpr engine::Color cream{1.0f, 0.98f, 0.94f, 1};

private:
    engine::Scene& scene_;
};

}  // namespace scene_kit
