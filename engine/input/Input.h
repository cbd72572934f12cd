#pragma once
// Player input. Back ends (the window, the driver, tests) push events; the
// engine takes them at the start of the next frame, updates the polled state
// and routes pointer events to the UI.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct InputEvent {
    // composition: the text an input method is still composing (empty once it is committed or dropped)
    enum class Type {
        pointer_down,
        pointer_move,
        pointer_up,
        key_down,
        key_up,
        text,
        composition,
        back,
        scroll
    };
    Type type;
    Vec2 position{};   // canvas units, for pointer events
    std::string key;   // key name for key events ("Escape", "Space", "Left", "a", ...)
    std::string text;  // typed or composed text
    float scroll = 0;  // wheel steps, positive up
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
};

class Input {
  public:
    void push(InputEvent event) { queued_.push_back(std::move(event)); }
    void press(Vec2 p) { push({InputEvent::Type::pointer_down, p}); }
    void move(Vec2 p) { push({InputEvent::Type::pointer_move, p}); }
    void release(Vec2 p) { push({InputEvent::Type::pointer_up, p}); }
    void back() { push({InputEvent::Type::back}); }

    // Polled state of the current frame.
    bool pointer_down() const { return pointer_went_down_; }
    bool pointer_held() const { return pointer_held_; }
    bool pointer_up() const { return pointer_went_up_; }
    Vec2 pointer_position() const { return pointer_position_; }
    bool key_down(std::string_view key) const { return keys_down_.contains(std::string(key)); }
    bool key_held(std::string_view key) const { return keys_held_.contains(std::string(key)); }
    bool key_up(std::string_view key) const { return keys_up_.contains(std::string(key)); }
    // The back key (Escape or the window's back button) went down this frame. While a text field is
    // focused the back key is the field's instead: it ends the edit (editing_cancelled) and is no back
    // press, so that a player typing a name does not close the window under it or ask to quit.
    bool back_pressed() const { return back_pressed_; }
    bool editing_cancelled() const { return editing_cancelled_; }
    const std::string& typed_text() const { return typed_text_; }
    // What the input method is composing now; it stays until the method commits or drops it.
    const std::string& composition() const { return composition_; }

    // A focused text field asks for text entry each frame it is focused, with where it stands on the
    // canvas; the window turns the system's text input (and its input method) on only while one does, so
    // that plain keys stay game keys, and shows the input method's candidates at the field.
    void ask_for_text_entry(Vec2 area_min, Vec2 area_max) {
        text_entry_asked_ = true;
        text_entry_area_ = {area_min, area_max};
    }
    bool text_entry_asked() const { return text_entry_asked_; }
    struct Area {
        Vec2 min, max;  // canvas units
        bool operator==(const Area&) const = default;
    };
    const Area& text_entry_area() const { return text_entry_area_; }
    // Motion sensors, set by the back end or the driver.
    Vec3 acceleration{0, 0, -1};
    Quaternion gyro_attitude{};
    bool gyro_enabled = false;

    // Engine side: takes the queued events for this frame and updates the state.
    std::vector<InputEvent> begin_frame();

  private:
    std::vector<InputEvent> queued_;
    bool pointer_went_down_ = false, pointer_held_ = false, pointer_went_up_ = false, back_pressed_ = false;
    bool text_entry_asked_ = false, editing_cancelled_ = false;
    Area text_entry_area_{};
    Vec2 pointer_position_{};
    std::unordered_set<std::string> keys_down_, keys_held_, keys_up_;
    std::string typed_text_, composition_;
};

}  // namespace engine
