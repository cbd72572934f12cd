#include <string>

#include "core/SceneKit.h"
#include "core/SharedServices.h"
#include "core/buy_effect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/kit/WindowKit.h"

namespace {

using scene_kit::Place;

// Layout: five cards stacked down the middle of the screen, the first on top, clear of the top counters
// and, with the popup's paper around it, of the title of a window under it; in each card the icon on the
// left, the title line over the reward text, and the ad button at the lower right.
constexpr float first_slot_y = 600;
constexpr float slot_step = 270;
constexpr engine::Vec2 slot_size{760, 250};
const Place icon_place{{-250, 0}, {100, 100}};
const Place title_place{{90, 70}, {520, 60}};
const Place text_place{{90, -5}, {520, 90}};
const Place ad_place{{250, -82}, {200, 64}};
const Place ad_label_place{{0, 0}, {190, 60}};
const Place popup_title_place{{0, 860}, {900, 100}};
constexpr int title_size = 36;
constexpr int text_size = 46;
constexpr int ad_label_size = 32;
constexpr const char* ad_label = "AD x2";
constexpr const char* effect_clip = "reward";

}  // namespace

buy_effect& build_reward_popup(engine::Scene& scene, engine::GameObject& parent) {
    scene_kit::Kit kit(scene, "ui");
    auto& holder = kit.object("reward_popup", &parent);
    auto& popup = holder.add_component<buy_effect>();

    popup.title = &kit.text("reward_title", &holder, popup_title_place, "", text_size).game_object();
    popup.title->set_active(false);
    // Its paper, behind the slots: buy_effect fits it to those shown.
    engine::Image& paper = kit.panel("reward_frame", &holder, {}, scene_kit::palette::cream, false);
    platform::window_kit::paper_frame(paper);
    popup.frame = &paper.game_object();

    for (int k = 0; k < buy_effect::slot_count; ++k) {
        const auto i = static_cast<size_t>(k);
        const std::string n = std::to_string(k);
        const Place slot_place{{0, first_slot_y - slot_step * static_cast<float>(k)}, slot_size};
        engine::GameObject& group =
            kit.button(
                   "reward_slot_" + n, &holder, slot_place,
                   [&popup](engine::GameObject& slot) { popup.close(slot); }, "", scene_kit::palette::butter)
                .game_object();

        popup.buy_obj[i] = &kit.panel("reward_icon_" + n, &group, icon_place, scene_kit::palette::white);
        popup.title_txt[i] = &kit.text("reward_title_" + n, &group, title_place, "", title_size);
        popup.name_txt[i] = &kit.text("reward_text_" + n, &group, text_place, "", text_size);

        engine::GameObject& ad =
            kit.button(
                   "reward_ad_" + n, &group, ad_place,
                   [&popup, k](engine::GameObject&) { popup.video_btn(k); }, "", scene_kit::palette::blush)
                .game_object();
        kit.text("reward_ad_label_" + n, &ad, ad_label_place, ad_label, ad_label_size);
        popup.ad_btn[i] = &ad;
        popup.effect_group[i] = &group;
        group.set_active(false);
    }
    popup.effect_sound = scene_kit::sound(effect_clip);
    return popup;
}
