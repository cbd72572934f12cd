/*
 * Builds the pieces of a window out of engine objects. Each maker places and sizes its object
 * through object(), adds the component that draws it, and where it needs an outline gives the
 * image one of the three frames. Larger pieces are made from smaller ones: a button and a field
 * call text() for their labels, and the close button is a button with fixed looks.
 */
#include "platform/kit/WindowKit.h"

#include "engine/sprite/SpriteLibrary.h"

namespace platform::window_kit {

namespace {

// Pixels of each drawing kept unstretched at its sides: the corner curve, the outline and the shadow.
constexpr int round_border = 36;
constexpr int field_border = 30;
constexpr int paper_border = 48;
constexpr engine::Vec2 close_size{110, 100};
constexpr int close_label_size = 40;

// Sprite and border are set together because the border belongs to that drawing: with another
// drawing's border, part of a corner could fall into the stretched middle.
void frame_with(engine::Image& image, const char* sprite, engine::Vec2 size, int border) {
    image.frame = engine::SpriteLibrary::current().sprite_or_placeholder("ui", sprite, size);
    image.frame_border = border;
}

}  // namespace

void round_frame(engine::Image& image) { frame_with(image, "round_button", {96, 100}, round_border); }
void field_frame(engine::Image& image) { frame_with(image, "field", {96, 96}, field_border); }
void paper_frame(engine::Image& image) { frame_with(image, "panel", {480, 320}, paper_border); }

// A null parent makes a root object, as screen() does; `at` is then counted from no parent's
// centre.
engine::GameObject& WindowKit::object(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                                      engine::Vec2 size) {
    engine::GameObject& o = engine_.create_object(name, parent);
    o.set_local_position(at);
    o.set_size(size);
    return o;
}

engine::GameObject& WindowKit::screen(const std::string& name, engine::Color ground) {
    engine::GameObject& root = object(name, nullptr, {0, 0}, {1080, 1920});
    // raycast_target is left alone here, unlike on papers, plates and pictures, because this image
    // has to catch the taps meant for the game.
    root.add_component<engine::Image>().color = ground;
    return root;
}

engine::GameObject& WindowKit::paper(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                                     engine::Vec2 size) {
    engine::GameObject& o = object(name, &parent, at, size);
    auto& image = o.add_component<engine::Image>();
    image.color = palette::cream;
    image.raycast_target = false;
    paper_frame(image);
    return o;
}

engine::GameObject& WindowKit::plate(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                                     engine::Vec2 size, engine::Color colour) {
    engine::GameObject& o = object(name, &parent, at, size);
    auto& image = o.add_component<engine::Image>();
    image.color = colour;
    image.raycast_target = false;
    round_frame(image);
    return o;
}

engine::GameObject& WindowKit::picture(const std::string& name, engine::GameObject& parent,
                                       const std::string& sprite, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& o = object(name, &parent, at, size);
    // No colour is set, so the drawing is not tinted from the palette.
    o.add_component<engine::Image>(engine::SpriteLibrary::current().sprite_or_placeholder("ui", sprite, size))
        .raycast_target = false;
    return o;
}

// Returns the component rather than its object, so a caller can restyle it afterwards, as field()
// does with its hint.
engine::Text& WindowKit::text(const std::string& name, engine::GameObject& parent, std::string content,
                              engine::Vec2 at, engine::Vec2 size, int font_size) {
    auto& label = object(name, &parent, at, size).add_component<engine::Text>(std::move(content), font_size);
    label.color = palette::ink;
    return label;
}

engine::Button& WindowKit::button(const std::string& name, engine::GameObject& parent,
                                  const std::string& label, engine::Vec2 at, engine::Vec2 size,
                                  engine::Color colour, int font_size) {
    // The image and the Button share one object, and the label is a child of it. The label's box
    // is smaller than the button: a 300 by 100 button gets one of 252 by 76, shifted by 4 in y.
    engine::GameObject& o = object(name, &parent, at, size);
    auto& image = o.add_component<engine::Image>();
    image.color = colour;
    round_frame(image);
    // Clear of the round ends and of the shadow under the outline.
    text(name + "_label", o, label, {0, 4}, {size.x - 48, size.y - 24}, font_size);
    return o.add_component<engine::Button>();
}

engine::Button& WindowKit::close_button(const std::string& name, engine::GameObject& parent,
                                        engine::Vec2 at) {
    // With close_size the label's box comes to 62 by 76, that is 110 - 48 by 100 - 24.
    return button(name, parent, "X", at, close_size, palette::cream, close_label_size);
}

engine::InputField& WindowKit::field(const std::string& name, engine::GameObject& parent, engine::Vec2 at,
                                     engine::Vec2 size, int text_size, const std::string& hint) {
    engine::GameObject& o = object(name, &parent, at, size);
    auto& box = o.add_component<engine::Image>();
    box.color = palette::white;
    field_frame(box);
    auto& input = o.add_component<engine::InputField>();
    // Typed text and hint share this box, so the hint stands where the text will appear. A 400 by
    // 80 field leaves 360 by 60 inside.
    const engine::Vec2 inside{size.x - 40, size.y - 20};
    // The field refers to its two child texts by address, so they must stay in place for as long
    // as the field uses them.
    input.text_component = &text(name + "_text", o, "", {0, 0}, inside, text_size);
    input.placeholder = &text(name + "_hint", o, hint, {0, 0}, inside, text_size);
    // Only the alpha changes: the hint keeps the ink colour but is fainter than typed text.
    input.placeholder->color.a = 0.45f;
    return input;
}

}  // namespace platform::window_kit
