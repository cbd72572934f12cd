/*
 * Builds a scene's objects in layers. object() creates and places a node, panel() adds a flat
 * image that lets taps through, and plate(), cover() and bar() each adjust the image panel()
 * returns; window(), button() and field() build on cover() in turn. Pictures start from object()
 * too, with a sprite in place of a colour. Labels made by text() or button() pass through one
 * wording lookup, which may attach a Language component.
 */
#include "core/SceneKit.h"

#include "core/Language.h"
#include "core/SceneTextWording.h"
#include "engine/audio/AudioSystem.h"
#include "engine/sprite/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scene_kit {

namespace {

// A label written in Korean reads in the player's language once its object starts.
void follow_language(engine::Text& label) {
    // The lookup key is the label's current text, so this must run after the text is set. A label
    // the table lacks is left exactly as written and gets no component.
    auto wording = scene_text_wording::label(label.text);
    if (!wording) return;
    auto& words = label.game_object().add_component<Language>();
    words.korea = label.text;
    words.japan = wording->japanese;
    words.eng = wording->english;
    // The wording supplies Japanese and English here, so Thai repeats the English.
    words.thailand = wording->english;
}

// Pressable things are round and outlined, as the room's art is; so are the plates that hold a label.
using platform::window_kit::round_frame;

}  // namespace

engine::Sprite art(const std::string& atlas, const std::string& name, engine::Vec2 size) {
    return engine::SpriteLibrary::current().sprite_or_placeholder(atlas, name, size);
}

engine::AudioClip sound(const std::string& name) { return engine::audio().clip(name); }

engine::Sprite Kit::art(const std::string& name, engine::Vec2 size) const {
    return scene_kit::art(atlas_, name, size);
}

engine::GameObject& Kit::canvas(engine::Color background) {
    return panel("Canvas", nullptr, full_screen, background).game_object();
}

engine::GameObject& Kit::object(const std::string& name, engine::GameObject* parent, Place place,
                                bool shown) {
    engine::GameObject& o = scene_.create(name, parent);
    o.set_local_position(place.at);
    o.set_size(place.size);
    // The shown state is set before the object is returned, so whatever component a caller then
    // adds to a hidden object joins one that is already inactive.
    o.set_active(shown);
    return o;
}

engine::Image& Kit::panel(const std::string& name, engine::GameObject* parent, Place place,
                          engine::Color colour, bool shown) {
    auto& image = object(name, parent, place, shown).add_component<engine::Image>();
    image.color = colour;
    image.raycast_target = false;
    return image;
}

engine::Image& Kit::plate(const std::string& name, engine::GameObject* parent, Place place,
                          engine::Color colour) {
    engine::Image& image = panel(name, parent, place, colour);
    round_frame(image);
    return image;
}

engine::Image& Kit::cover(const std::string& name, engine::GameObject* parent, Place place,
                          engine::Color colour, bool shown) {
    engine::Image& image = panel(name, parent, place, colour, shown);
    // panel() has just turned taps off, so this has to come after it.
    image.raycast_target = true;
    return image;
}

engine::Image& Kit::window(const std::string& name, engine::GameObject* parent, Place place,
                           engine::Color colour) {
    return cover(name, parent, place, colour, false);
}

engine::Image& Kit::picture(const std::string& name, engine::GameObject* parent, Place place,
                            const std::string& sprite, bool shown) {
    return sprite_picture(name, parent, place, art(sprite.empty() ? name : sprite, place.size), shown);
}

engine::Image& Kit::sprite_picture(const std::string& name, engine::GameObject* parent, Place place,
                                   engine::Sprite sprite, bool shown) {
    auto& image = object(name, parent, place, shown).add_component<engine::Image>(std::move(sprite));
    image.raycast_target = false;
    image.blank_without_sprite = true;
    return image;
}

engine::Text& Kit::text(const std::string& name, engine::GameObject* parent, Place place, std::string content,
                        int size, engine::Color colour) {
    auto& t = object(name, parent, place).add_component<engine::Text>(std::move(content), size);
    t.color = colour;
    // content has been moved into the component by now; the lookup reads the component's own text
    // instead.
    follow_language(t);
    return t;
}

engine::Button& Kit::button(const std::string& name, engine::GameObject* parent, Place place,
                            std::function<void(engine::GameObject&)> pressed, const std::string& label,
                            engine::Color colour, bool shown) {
    engine::Image& image = cover(name, parent, place, colour, shown);
    // An unseen tap area stays unseen.
    if (colour.a > 0) round_frame(image);
    auto& b = image.game_object().add_component<engine::Button>();
    // Without a handler no listener is added, yet the button still takes taps because its image is
    // a cover.
    if (pressed) b.add_listener(std::move(pressed));
    if (!label.empty()) {
        // The label sits on the button's own object, not on a child, so it moves, shows and hides
        // with it.
        auto& t = image.game_object().add_component<engine::Text>(label, 36);
        t.color = palette::ink;
        follow_language(t);
    }
    return b;
}

engine::Button& Kit::art_button(const std::string& name, engine::GameObject* parent, Place place,
                                std::function<void(engine::GameObject&)> pressed, const std::string& label,
                                const std::string& sprite) {
    engine::Button& b = button(name, parent, place, std::move(pressed), label, palette::white);
    // button() has already made the image by now, so the art is put on it afterwards.
    b.game_object().get_component<engine::Image>()->sprite = art(sprite.empty() ? name : sprite, place.size);
    return b;
}

engine::InputField& Kit::field(const std::string& name, engine::GameObject* parent, Place place,
                               engine::Color colour, int text_size, const std::string& hint) {
    engine::Image& box = cover(name, parent, place, colour);
    // A field shows as a box of its own even on a window of its colour.
    platform::window_kit::field_frame(box);
    auto& field = box.game_object().add_component<engine::InputField>();
    // Leaves a margin of 20 units left and right and 10 above and below: a 600 x 100 box gives a
    // 560 x 80 text area.
    const Place inside{{0, 0}, {place.size.x - 40, place.size.y - 20}};
    field.text_component = &text(name + "_text", &box.game_object(), inside, "", text_size);
    if (!hint.empty()) {
        // The hint shares the typed text's place but is 4 smaller, so 40 becomes 36. With an empty
        // hint, no placeholder object is made.
        field.placeholder = &text(name + "_hint", &box.game_object(), inside, hint, text_size - 4);
        // Only the alpha changes, so the hint keeps the default ink colour at half strength.
        field.placeholder->color.a = 0.5f;
    }
    return field;
}

engine::Image& Kit::bar(const std::string& name, engine::GameObject* parent, Place place,
                        engine::Color colour) {
    engine::Image& image = panel(name, parent, place, colour);
    // The fill amount is not set here; the returned image lets the owner drive it.
    image.filled = true;
    image.fill_method = engine::FillMethod::horizontal;
    return image;
}

}  // namespace scene_kit
