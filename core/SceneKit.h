#pragma once
// The one way every scene's builder makes its objects. A builder keeps its layout (places, colours,
// names, sprites) in a table at its top and makes each object with one call of the kit: a named object
// at a place, a flat panel, a picture of the scene's art, a text, a button with its handler, a bar that
// fills, a window, and the sounds by name. The house palette is here too, so that every scene speaks in
// the same soft pastels and the room's warm-brown ink.
//
// Places are local positions (the centre, in canvas units, from the parent's centre) and sizes. Only
// what a player can press takes taps: buttons, and covers and windows, which hold back the taps that
// miss their own buttons from what lies behind them. Panels, pictures, texts and bars let taps through.
//
// Labels are written in Korean, the scenes' own language; a text or button label found in the wording
// table (core/SceneTextWording.h) gets its Japanese and English texts when its object starts.
#include <array>
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/kit/WindowKit.h"

namespace scene_kit {

struct Place {
    engine::Vec2 at{};
    engine::Vec2 size{100, 100};
};

// The whole 1080 x 1920 screen.
inline constexpr Place full_screen{{0, 0}, {1080, 1920}};

// The house palette, the one the platform's own windows speak too.
namespace palette = platform::window_kit::palette;

// Sprite `name` of `atlas`, or a labelled stand-in of that size where the art lacks it.
engine::Sprite art(const std::string& atlas, const std::string& name, engine::Vec2 size);
// The frames "base_0" to "base_{N-1}" of `atlas`, each as art() finds it.
template <size_t N>
std::array<engine::Sprite, N> frames(const std::string& atlas, const std::string& base, engine::Vec2 size) {
    std::array<engine::Sprite, N> all;
    for (size_t k = 0; k < N; ++k) all[k] = art(atlas, base + "_" + std::to_string(k), size);
    return all;
}
// A sound of the sound folder, or a silent clip of that name where the folder has none (music tracks
// are found by their names either way); the engine's audio lists the missing ones.
engine::AudioClip sound(const std::string& name);

class Kit {
  public:
    // `atlas` holds the scene's art: "home" for the room, the scene's own for the others.
    Kit(engine::Scene& scene, std::string atlas) : scene_(scene), atlas_(std::move(atlas)) {}

    // The scene's root "Canvas": the full screen in `background`, taking no taps.
    engine::GameObject& canvas(engine::Color background = palette::cream);
    engine::GameObject& object(const std::string& name, engine::GameObject* parent, Place place = {},
                               bool shown = true);
    // An image in a flat colour, taking no taps.
    engine::Image& panel(const std::string& name, engine::GameObject* parent, Place place,
                         engine::Color colour, bool shown = true);
    // An image in a flat colour that takes the taps over it.
    engine::Image& cover(const std::string& name, engine::GameObject* parent, Place place,
                         engine::Color colour, bool shown = true);
    // A window: a cover in `colour`, hidden until its owner opens it.
    engine::Image& window(const std::string& name, engine::GameObject* parent, Place place,
                          engine::Color colour = palette::butter);
    // An image of the scene's art, taking no taps (named after the object unless `sprite` says otherwise).
    engine::Image& picture(const std::string& name, engine::GameObject* parent, Place place,
                           const std::string& sprite = "", bool shown = true);
    // A picture of a sprite the builder already holds (a pet's first frame, an offer's icon). Without
    // one it is a picture whose sprite the game sets once it plays (a pet's frame, a bag slot's item): it
    // draws nothing until then, and no stand-in is made for it.
    engine::Image& sprite_picture(const std::string& name, engine::GameObject* parent, Place place,
                                  engine::Sprite sprite = {}, bool shown = true);
    engine::Text& text(const std::string& name, engine::GameObject* parent, Place place, std::string content,
                       int size = 40, engine::Color colour = palette::ink);
    // A panel in the buttons' round outlined frame, taking no taps: it keeps a label readable over busy art.
    engine::Image& plate(const std::string& name, engine::GameObject* parent, Place place,
                         engine::Color colour = palette::cream);
    // A tappable panel with an optional label; `pressed` gets the button's own object.
    engine::Button& button(const std::string& name, engine::GameObject* parent, Place place,
                           std::function<void(engine::GameObject&)> pressed, const std::string& label = "",
                           engine::Color colour = palette::cream, bool shown = true);
    // A button drawn with the scene's art (named after the object unless `sprite` says otherwise).
    engine::Button& art_button(const std::string& name, engine::GameObject* parent, Place place,
                               std::function<void(engine::GameObject&)> pressed,
                               const std::string& label = "", const std::string& sprite = "");
    // A one-line text field: a box in `colour` with the house outline, which a tap focuses; it shows what is
    // typed, in `text_size`, and `hint` while it is empty.
    engine::InputField& field(const std::string& name, engine::GameObject* parent, Place place,
                              engine::Color colour, int text_size, const std::string& hint = "");
    // A bar that fills from the left.
    engine::Image& bar(const std::string& name, engine::GameObject* parent, Place place,
                       engine::Color colour);

    // Art of the scene's atlas.
    engine::Sprite art(const std::string& name, engine::Vec2 size) const;
    template <size_t N>
    std::array<engine::Sprite, N> frames(const std::string& base, engine::Vec2 size) const {
        return scene_kit::frames<N>(atlas_, base, size);
    }

    engine::Scene& scene() { return scene_; }

  private:
    engine::Scene& scene_;
    std::string atlas_;
};

}  // namespace scene_kit
