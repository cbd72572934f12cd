#pragma once
// A one-line text entry. A tap focuses it (its object's graphic takes the
// pointer, whatever it was made with); typed text and the input method's
// composition go to the focused field, and a press anywhere else or the back
// key (Escape) ends the edit; Return ends the edit and presses the field's
// submit button, if it has one, as a desktop player expects of a form. The
// field shows its text in text_component (or the placeholder while empty and
// not focused); while focused, what the input method is composing after it
// and a blinking caret where the next letter goes, and the input method's
// candidates show at the field. Its text is always valid UTF-8: a typed byte
// that starts no valid sequence becomes U+FFFD, the replacement character.
#include <functional>
#include <string>

#include "engine/input/PointerHandlers.h"
#include "engine/object/Component.h"

namespace engine {

class Button;
class Text;

class InputField : public Component, public PointerClickHandler {
  public:
    Text* text_component = nullptr;
    Text* placeholder = nullptr;
    int character_limit = 0;  // 0: none (counted in characters, not bytes)
    bool interactable = true;
    Button* submit_button = nullptr;  // pressed by Return, not by type_and_confirm
    std::function<void(const std::string&)> on_value_changed;
    std::function<void(const std::string&)> on_end_edit;

    const std::string& text() const { return text_; }
    // Sets the text without the player: no listener is called.
    void set_text_without_notify(std::string text);
    // As if the player typed the whole text and confirmed it.
    void type_and_confirm(const std::string& text);
    bool focused() const { return focused_; }
    void focus();
    void end_edit();

    void on_pointer_click(PointerEventData&) override { focus(); }
    void awake() override;
    void update() override;
    void on_disable() override;

  private:
    void apply(std::string text);
    void refresh(const std::string& composing = {}) const;
    bool pressed_elsewhere() const;
    std::string text_;
    bool focused_ = false;
    double caret_since_ = 0;  // real seconds when the caret last came on
};

}  // namespace engine
