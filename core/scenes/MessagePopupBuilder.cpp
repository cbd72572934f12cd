#include "core/SceneKit.h"
#include "core/SharedServices.h"
#include "core/alram.h"
#include "engine/ui/Text.h"

namespace {

using scene_kit::Place;

// Layout: a dark band across the upper middle of the screen, one line of light text in it; a notice's
// OK button hangs below the band.
const Place box_place{{0, 420}, {960, 150}};
const Place text_place{{0, 0}, {900, 130}};
const Place close_place{{0, -125}, {240, 90}};
constexpr engine::Color box_color{0.36f, 0.3f, 0.38f, 0.9f};
constexpr int text_size = 44;
constexpr const char* buzz_clip = "buzz";

}  // namespace

alram& build_message_popup(engine::Scene& scene, engine::GameObject& parent) {
    scene_kit::Kit kit(scene, "ui");
    auto& holder = kit.object("message_popup", &parent, {});
    auto& box = kit.panel("message_box", &holder, box_place, box_color);
    auto& text =
        kit.text("message_text", &box.game_object(), text_place, "", text_size, scene_kit::palette::cream);
    box.game_object().set_active(false);

    auto& popup = holder.add_component<alram>();
    auto& close = kit.button(
        "message_close", &box.game_object(), close_place,
        [&popup](engine::GameObject&) { popup.close_notice(); }, "확인", scene_kit::palette::cream, false);
    popup.alram_obj = &box.game_object();
    popup.alram_txt = &text;
    popup.close_btn = &close.game_object();
    popup.buzz_sound = scene_kit::sound(buzz_clip);
    return popup;
}
