#pragma once
// The house's look for the windows the platform opens over the game (the sign-in window, the consent
// form, the house ad), which sit below the game's own scene kit: one palette of soft pastels with the
// room's warm-brown ink, and the round outlined drawings of its buttons, papers and text fields. The
// game's scene kit draws with the same palette and frames, so a platform window reads as the room.
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace platform::window_kit {

namespace palette {

inline constexpr engine::Color cream{1.0f, 0.98f, 0.94f, 1};
inline constexpr engine::Color blush{0.99f, 0.8f, 0.82f, 1};
inline constexpr engine::Color sky{0.78f, 0.89f, 0.98f, 1};
inline constexpr engine::Color mint{0.8f, 0.94f, 0.86f, 1};
inline constexpr engine::Color butter{1.0f, 0.93f, 0.7f, 1};
// Text and outlines.
inline constexpr engine::Color ink{0.36f, 0.24f, 0.2f, 1};
// A picture's own colours, untinted.
inline constexpr engine::Color white{1, 1, 1, 1};
inline constexpr engine::Color clear{0, 0, 0, 0};
// Over the game a window dims; under one that hides the game whole, the room's soft green ground.
inline constexpr engine::Color veil{0.36f, 0.24f, 0.2f, 0.45f};
inline constexpr engine::Color meadow{0.84f, 0.94f, 0.89f, 1};

}  // namespace palette

// The round outline of what a player presses, and of the plates that hold a label: its corners keep
// their size while its middle stretches.
void round_frame(engine::Image& image);
// A text field's box, which shows as a box of its own on a window of its colour.
void field_frame(engine::Image& image);
// A window's paper: the thick outline with its stitched edge inside.
void paper_frame(engine::Image& image);

// Makes a window's objects under the engine's root objects. Positions are local (the centre, in canvas
// units, from the parent's centre).
class WindowKit {
  public:
    explicit WindowKit(engine::Engine& engine) : engine_(engine) {}

    // The window's root over the whole screen in `ground`, taking the taps meant for the game.
    engine::GameObject& screen(const std::string& name, engine::Color ground);
    // A cream paper with the house outline and its stitched edge, taking no taps.
    engine::GameObject& paper(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                              engine::Vec2 size);
    // A round outlined plate in `colour` that holds a label, taking no taps.
    engine::GameObject& plate(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                              engine::Vec2 size, engine::Color colour);
    // A picture of the "ui" art, taking no taps.
    engine::GameObject& picture(const std::string& name, engine::GameObject& parent,
                                const std::string& sprite, engine::Vec2 at, engine::Vec2 size);
    engine::Text& text(const std::string& name, engine::GameObject& parent, std::string content,
                       engine::Vec2 at, engine::Vec2 size, int font_size);
    // A round outlined button in `colour` with its label.
    engine::Button& button(const std::string& name, engine::GameObject& parent, const std::string& label,
                           engine::Vec2 at, engine::Vec2 size, engine::Color colour, int font_size = 44);
    // The round cream "X" the game's windows close with.
    engine::Button& close_button(const std::string& name, engine::GameObject& parent, engine::Vec2 at);
    // A one-line field that a tap focuses, showing `hint` while it is empty.
    engine::InputField& field(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                              engine::Vec2 size, int text_size, const std::string& hint);

  private:
    engine::GameObject& object(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                               engine::Vec2 size);

    engine::Engine& engine_;
};

}  // namespace platform::window_kit
