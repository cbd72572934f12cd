/*
 * Turns one SDL event at a time into at most one engine event; events with no meaning here give an
 * empty list. Mouse and touch share one pointer position, kept between calls, which wheel events
 * reuse. The finger being followed is also remembered from its press to its release, so events
 * must be passed in the order SDL delivers them. Key events are tested for the back key first, and
 * only the others are given a name.
 */
#include "engine/sdl/WindowInput.h"

namespace engine {

namespace {

using Type = InputEvent::Type;

// Keys that repeat while held, for editing text; others act once a press.
bool repeats(SDL_Keycode key) {
    return key == SDLK_BACKSPACE || key == SDLK_DELETE || key == SDLK_LEFT || key == SDLK_RIGHT;
}

bool is_back(const SDL_KeyboardEvent& key) {
    // Either code is enough, so a back key that a keyboard layout maps to another key code still
    // counts.
    return key.keysym.sym == SDLK_AC_BACK || key.keysym.scancode == SDL_SCANCODE_AC_BACK;
}

}  // namespace

std::string key_name(SDL_Keycode key) {
    // SDL's codes for these keys are their ASCII values, so the cast gives the name; letters are
    // lower case even with Shift held.
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>(key));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>(key));
    // The codes F1 to F12 are consecutive: SDLK_F5 is 4 past SDLK_F1, which gives "F5".
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(key - SDLK_F1 + 1);
    switch (key) {
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_SPACE:
            return "Space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "Return";
        case SDLK_BACKSPACE:
            return "Backspace";
        case SDLK_TAB:
            return "Tab";
        case SDLK_DELETE:
            return "Delete";
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_HOME:
            return "Home";
        case SDLK_END:
            return "End";
        case SDLK_PAGEUP:
            return "PageUp";
        case SDLK_PAGEDOWN:
            return "PageDown";
        case SDLK_LSHIFT:
            return "LeftShift";
        case SDLK_RSHIFT:
            return "RightShift";
        case SDLK_LCTRL:
            return "LeftControl";
        case SDLK_RCTRL:
            return "RightControl";
        case SDLK_LALT:
            return "LeftAlt";
        case SDLK_RALT:
            return "RightAlt";
        default:
            break;
    }
    // Other printable ASCII keys, such as '-' or '/', name themselves. Keypad keys have codes far
    // above this range and take SDL's names.
    if (key > ' ' && key < 0x7f) return std::string(1, static_cast<char>(key));
    return SDL_GetKeyName(key);
}

std::vector<InputEvent> WindowInput::translate(const SDL_Event& event, const CanvasView& view,
                                               Vec2 pixels_per_point) {
    // Mouse positions come in window coordinates: at 2 pixels per point, (100, 50) is pixel (200,
    // 100) before it is mapped to the canvas.
    auto from_window = [&](float x, float y) {
        return view.to_canvas({x * pixels_per_point.x, y * pixels_per_point.y});
    };
    // Touch positions are fractions of the window, so they scale by the view's size alone: 0.5
    // across 800 pixels is 400.
    auto from_touch = [&](float x, float y) {
        return view.to_canvas({x * view.pixel_width(), y * view.pixel_height()});
    };
    std::vector<InputEvent> out;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches are read as fingers; SDL's mouse copies of them are skipped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            pointer_ = from_window(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            out.push_back(
                {event.type == SDL_MOUSEBUTTONDOWN ? Type::pointer_down : Type::pointer_up, pointer_});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            pointer_ = from_window(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            out.push_back({Type::pointer_move, pointer_});
            break;
        case SDL_FINGERDOWN:
            // A second finger is ignored while the first is down, and does not take over when the
            // first lifts: it must be pressed again.
            if (finger_) break;
            finger_ = event.tfinger.fingerId;
            pointer_ = from_touch(event.tfinger.x, event.tfinger.y);
            out.push_back({Type::pointer_down, pointer_});
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (!finger_ || *finger_ != event.tfinger.fingerId) break;
            pointer_ = from_touch(event.tfinger.x, event.tfinger.y);
            out.push_back({event.type == SDL_FINGERUP ? Type::pointer_up : Type::pointer_move, pointer_});
            if (event.type == SDL_FINGERUP) finger_.reset();
            break;
        case SDL_MOUSEWHEEL: {
            float steps = event.wheel.preciseY;
            // A flipped wheel reports the opposite sign; negating it keeps one meaning for the
            // direction.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            InputEvent e{Type::scroll, pointer_};
            e.scroll = steps;
            out.push_back(e);
            break;
        }
        case SDL_KEYDOWN:
            if (is_back(event.key)) {
                // Holding the back key gives a single event, sent on the press.
                if (!event.key.repeat) out.push_back({Type::back});
                break;
            }
            if (event.key.repeat && !repeats(event.key.keysym.sym)) break;
            out.push_back({Type::key_down, {}, key_name(event.key.keysym.sym)});
            break;
        case SDL_KEYUP:
            // The press sent no key_down, so the release sends no key_up.
            if (is_back(event.key)) break;
            out.push_back({Type::key_up, {}, key_name(event.key.keysym.sym)});
            break;
        case SDL_TEXTINPUT: {
            InputEvent e{Type::text};
            e.text = event.text.text;
            out.push_back(e);
            break;
        }
        case SDL_TEXTEDITING: {
            // SDL sends the whole composition each time it changes (empty once it ends).
            InputEvent e{Type::composition};
            e.text = event.edit.text;
            out.push_back(e);
            break;
        }
        default:
            break;
    }
    return out;
}

}  // namespace engine
