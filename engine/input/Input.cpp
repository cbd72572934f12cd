/*
 * Turns the events queued since the last frame into the state that game code polls. begin_frame
 * drops what held for one frame only, replays the queue in arrival order, and returns the same
 * events so the caller can route them.
 */
#include "engine/input/Input.h"

namespace engine {

std::vector<InputEvent> Input::begin_frame() {
    // A field asked for text entry during the last frame: it is still focused as these events come.
    const bool typing = text_entry_asked_;
    // The held pointer and keys, the pointer position and the composition are not reset here: they
    // last until an event changes them.
    pointer_went_down_ = pointer_went_up_ = back_pressed_ = editing_cancelled_ = false;
    keys_down_.clear();
    keys_up_.clear();
    typed_text_.clear();
    text_entry_asked_ = false;
    std::vector<InputEvent> events;
    // The swap leaves the queue empty, so whatever is pushed from here on waits for the next
    // frame.
    events.swap(queued_);
    for (const auto& e : events) {
        switch (e.type) {
            case InputEvent::Type::pointer_down:
                // A press and release in one batch leave both went flags set and held false, so a
                // quick tap is still seen.
                pointer_went_down_ = pointer_held_ = true;
                pointer_position_ = e.position;
                break;
            case InputEvent::Type::pointer_move:
                pointer_position_ = e.position;
                break;
            case InputEvent::Type::pointer_up:
                pointer_went_up_ = true;
                pointer_held_ = false;
                pointer_position_ = e.position;
                break;
            case InputEvent::Type::key_down:
                keys_down_.insert(e.key);
                keys_held_.insert(e.key);
                if (e.key == "Escape") (typing ? editing_cancelled_ : back_pressed_) = true;
                break;
            case InputEvent::Type::key_up:
                keys_up_.insert(e.key);
                keys_held_.erase(e.key);
                break;
            case InputEvent::Type::back:
                (typing ? editing_cancelled_ : back_pressed_) = true;
                break;
            case InputEvent::Type::text:
                typed_text_ += e.text;
                // Committed text replaces what was being composed.
                composition_.clear();
                break;
            case InputEvent::Type::composition:
                composition_ = e.text;
                break;
            case InputEvent::Type::scroll:
                break;
        }
    }
    return events;
}

}  // namespace engine
