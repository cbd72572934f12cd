/*
 * Builds one fixed scene out of two small helpers, panel and label, and attaches the behaviour as
 * components. A tap on the button raises TapCounter's count and starts a routine that writes the
 * label later, while DraggableCard follows the pointer. The components find their partners by
 * object name, so the names given in build_test_scene are a contract with TapCounter and with
 * scripts that address the objects.
 */
#include "app/TestScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using namespace engine;

// awake follows the results of find and get_component without a check, so "test_label" with a Text
// and "test_button" with a Button must exist before it runs.
struct TapCounter : Component {
    Text* label = nullptr;
    int taps = 0;
    void awake() override {
        label = find("test_label")->get_component<Text>();
        find("test_button")->get_component<Button>()->add_listener([this](GameObject&) {
            ++taps;
            // Each tap starts its own routine, so quick taps leave several waiting side by side.
            start_routine(show_later());
        });
    }
    // The label changes half a second after the tap, so a script must wait to read it.
    Routine show_later() {
        co_await seconds(0.5);
        // The count is read after the wait, not at the tap: with taps at 0 and 0.2 seconds, the
        // first routine already writes "taps 2" and the second writes the same text again.
        label->text = "taps " + std::to_string(taps);
    }
};

struct DraggableCard : Component, DragHandler {
    void on_drag(PointerEventData& e) override { game_object().set_position(e.position); }
};

GameObject& panel(Scene& scene, const char* name, GameObject* parent, Vec2 at, Vec2 size, Color color) {
    auto& o = scene.create(name, parent);
    o.set_local_position(at);
    o.set_size(size);
    o.add_component<Image>().color = color;
    return o;
}

Text& label(Scene& scene, const char* name, GameObject* parent, Vec2 at, Vec2 size, std::string text,
            int font_size) {
    auto& o = scene.create(name, parent);
    o.set_local_position(at);
    o.set_size(size);
    auto& t = o.add_component<Text>(std::move(text), font_size);
    t.color = {0.35f, 0.3f, 0.4f, 1};
    return t;
}

}  // namespace

void build_test_scene(Scene& scene) {
    auto& canvas = panel(scene, "Canvas", nullptr, {0, 0}, {1080, 1920}, {1.0f, 0.96f, 0.93f, 1});
    // The backdrop covers the whole canvas, so it is taken out of pointer hit tests and leaves
    // them to the objects on it.
    canvas.get_component<Image>()->raycast_target = false;
    label(scene, "title", &canvas, {0, 760}, {1000, 120}, "Fenlowe", 80);
    label(scene, "korean", &canvas, {0, 560}, {1000, 100}, "강아지와 고양이", 64);
    label(scene, "japanese", &canvas, {0, 420}, {1000, 100}, "犬と猫のお部屋", 64);
    label(scene, "thai", &canvas, {0, 280}, {1000, 110}, "สุนัขและแมว", 64);
    auto& button = panel(scene, "test_button", &canvas, {0, 0}, {480, 160}, {0.98f, 0.78f, 0.8f, 1});
    button.add_component<Button>();
    label(scene, "test_button_text", &button, {0, 0}, {460, 140}, "tap me", 56);
    label(scene, "test_label", &canvas, {0, -200}, {900, 100}, "taps 0", 56);
    auto& card = panel(scene, "card", &canvas, {-300, -500}, {200, 200}, {0.75f, 0.88f, 0.97f, 1});
    card.add_component<DraggableCard>();
    auto& field = panel(scene, "name_input", &canvas, {200, -500}, {400, 120}, {0.8f, 0.9f, 1.0f, 1});
    auto& input = field.add_component<InputField>();
    input.text_component = &label(scene, "name_input_text", &field, {0, 0}, {380, 100}, "", 48);
    // Added last, so that the label and the button are there whenever awake looks them up.
    canvas.add_component<TapCounter>();
}

}  // namespace app
