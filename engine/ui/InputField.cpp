/*
 * For a focused field, update() reads the frame's input, apply() repairs, limits and stores the
 * resulting text, and refresh() copies it to the text component and placeholder.
 * set_text_without_notify() takes the same repair and limit but skips the listener. The
 * composition is passed to refresh() for display and never stored in text_. focus() and end_edit()
 * open and close the edit; update() does nothing outside it.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The caret is on this long, then off as long.
constexpr double caret_blink_seconds = 0.5;

double real_now() { return Engine::current().clock().real_time(); }

// Keeps the first limit characters of UTF-8 text.
std::string limit_characters(const std::string& text, int limit) {
    // A limit of zero or less means no limit.
    if (limit <= 0) return text;
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls
        // before a lead byte. With limit 2, "aéb" has count 2 when b comes at index 3, and the
        // first three bytes stay.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == limit)
            return text.substr(0, i);
    }
    return text;
}

// Pops bytes from the end up to and including a lead byte, so "é" loses both its bytes at once.
// Empty text stays empty.
void drop_last_character(std::string& text) {
    while (!text.empty()) {
        bool lead = (static_cast<unsigned char>(text.back()) & 0xC0) != 0x80;
        text.pop_back();
        if (lead) break;
    }
}

}  // namespace

void InputField::set_text_without_notify(std::string text) {
    text_ = limit_characters(repaired_utf8(text), character_limit);
    refresh();
}

void InputField::focus() {
    if (!interactable || focused_) return;
    focused_ = true;
    caret_since_ = real_now();
}

void InputField::apply(std::string text) {
    text = limit_characters(repaired_utf8(text), character_limit);
    // Compared after the limit, so typing into a full field neither restarts the caret nor calls
    // the listener.
    if (text == text_) return;
    text_ = std::move(text);
    // The caret stays on while the player types.
    caret_since_ = real_now();
    refresh();
    if (on_value_changed) on_value_changed(text_);
}

void InputField::type_and_confirm(const std::string& text) {
    focus();
    apply(text);
    end_edit();
}

void InputField::end_edit() {
    if (!focused_) return;
    // Cleared before the listener runs, so an end_edit() from inside it returns at once and
    // on_end_edit is not called twice.
    focused_ = false;
    refresh();
    if (on_end_edit) on_end_edit(text_);
}

void InputField::refresh(const std::string& composing) const {
    if (text_component) {
        text_component->text = text_ + composing;
        // The remainder runs over a one-second cycle: 0.3 s after caret_since_ the caret is on, at
        // 0.7 s off, at 1.2 s (remainder 0.2) on again.
        text_component->caret =
            focused_ && std::fmod(real_now() - caret_since_, 2 * caret_blink_seconds) < caret_blink_seconds;
    }
    // The hint gives way to the caret: a focused field waits for letters.
    if (placeholder) placeholder->game_object().set_active(text_.empty() && composing.empty() && !focused_);
}

void InputField::awake() {
    if (auto* graphic = game_object().get_component<Graphic>()) graphic->raycast_target = true;
}

void InputField::on_disable() {
    end_edit();
    refresh();  // the composition goes with the edit
}

bool InputField::pressed_elsewhere() const {
    Engine& engine = Engine::current();
    if (!engine.input().pointer_down()) return false;
    // Walks up from the object hit, so a press on a child of the field counts as inside. A press
    // that hits nothing counts as elsewhere.
    for (GameObject* hit = engine.events().raycast(engine.input().pointer_position()); hit;
         hit = hit->parent()) {
        if (hit == &game_object()) return false;
    }
    return true;
}

void InputField::update() {
    if (!focused_) return;
    if (pressed_elsewhere()) {
        end_edit();
        return;
    }
    Input& input = Engine::current().input();
    if (input.editing_cancelled()) {
        end_edit();
        return;
    }
    // The corners are sorted after the transform, since a mirrored or turned object can swap which
    // one is smaller.
    const Transform2D world = game_object().world_transform();
    const Vec2 a = world.apply(game_object().rect_min()), b = world.apply(game_object().rect_max());
    input.ask_for_text_entry({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.x, b.x), std::max(a.y, b.y)});
    if (!input.typed_text().empty()) apply(text_ + input.typed_text());
    refresh(input.composition());
    // While the input method composes, its keys edit the composition, not the field.
    if (!input.composition().empty()) return;
    if (input.key_down("Backspace") && !text_.empty()) {
        // Shortened in a copy: apply() compares with text_, so editing text_ in place would look
        // like no change and skip the redraw and the listener.
        std::string shorter = text_;
        drop_last_character(shorter);
        apply(shorter);
    }
    if (input.key_down("Return")) {
        // The edit ends first, so on_end_edit has had the final text before the button's click
        // runs.
        end_edit();
        if (submit_button) submit_button->click();
    }
}

}  // namespace engine
