/*
 * Fills the room's existing mission list with two tabs, a page of pet lines and a page of
 * achievements, and wires them to one mission component. The component stores pointers to the
 * texts, buttons and pages made here, while the handlers refer back to it. The list and its dog
 * and cat reward buttons come from the room, so they have to be built before this builder runs.
 */
#include "account/scene/MissionWindow.h"

#include "account/mission.h"
#include "core/SceneKit.h"
#include "core/in_language.h"
#include "engine/ui/Image.h"
#include "home/HomeSceneParts.h"

namespace {

using engine::GameObject;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// Layout, in the mission list's own space (900 by 1000).
const Place mission_tab_place{{-220, 440}, {400, 90}};
const Place achievement_tab_place{{220, 440}, {400, 90}};
// Both pages use this place. Centred at -50 and 900 high, it runs from 400 down to -500, the
// list's lower edge.
const Place page_place{{0, -50}, {900, 900}};
const Place dog_text_place{{-100, 300}, {640, 120}};
const Place dog_video_place{{330, 300}, {200, 100}};
const Place cat_text_place{{-100, 60}, {640, 120}};
const Place cat_video_place{{330, 60}, {200, 100}};
constexpr engine::Color row_colour = palette::butter;

// Makes one pet's text and video button and stores them in its line. The pet's name serves both as
// the prefix of the object names and as the key given to watch_video.
void build_line(Kit& kit, mission& missions, GameObject& page, const std::string& pet, mission::PetLine& line,
                Place text_place, Place video_place) {
    line.text = &kit.text(pet + "_mission_text", &page, text_place, "", 32);
    // The handler copies pet, because the caller's string is a temporary that is gone once
    // build_line returns; the component is held by reference.
    line.video =
        &kit.button(
                pet + "_mission_video", &page, video_place,
                [&missions, pet](GameObject&) { missions.watch_video(pet); }, "동영상", row_colour, false)
             .game_object();
}

}  // namespace

namespace mission_window {

void extend_home_scene() { HomeSceneExtensions::add(build); }

void build(HomeSceneParts& parts) {
    Kit kit(parts.scene, room_atlas);
    GameObject& list = parts.mission_list;
    // The component stands outside the window, which is closed when the room starts: the day's draw
    // must not wait for the player to open it.
    mission& missions = kit.object("mission_holder", &parts.canvas).add_component<mission>();
    missions.UI_sp = {kit.art("ruby_icon", {100, 100}), kit.art("exp_icon", {100, 100}),
                      kit.art("skin_ticket_icon", {100, 100}), kit.art("coin_icon", {100, 100})};
    // The off picture comes first and the on picture second, for both tabs. The tabs below start
    // as on for missions and off for achievements.
    missions.mission_tab_sp = {kit.art("tab_off", {400, 90}), kit.art("tab_on", {400, 90})};
    missions.achievement_tab_sp = missions.mission_tab_sp;
    // One handler serves both tabs; it passes the pressed object on, which is how btn_mission can
    // tell them apart.
    auto tab = [&missions](GameObject& pressed) { missions.btn_mission(pressed); };
    missions.mission_tab =
        kit.art_button("mission_tab", &list, mission_tab_place, tab,
                       std::string(in_language("일일 미션", "デイリー", "Daily")), "tab_on")
            .game_object()
            .get_component<engine::Image>();
    missions.achievement_tab =
        kit.art_button("achievement_tab", &list, achievement_tab_place, tab,
                       std::string(in_language("업적", "実績", "Achievements")), "tab_off")
            .game_object()
            .get_component<engine::Image>();
    GameObject& page = kit.object("mission_page", &list, page_place);
    missions.mission_page = &page;
    build_line(kit, missions, page, "dog", missions.dog_line, dog_text_place, dog_video_place);
    build_line(kit, missions, page, "cat", missions.cat_line, cat_text_place, cat_video_place);
    // These buttons are looked up by name rather than made here, so renaming them in the room
    // breaks the link without a compile error.
    missions.dog_line.get = parts.scene.find("dog_get", true);
    missions.cat_line.get = parts.scene.find("cat_get", true);
    missions.click_sound = scene_kit::sound("click");
    GameObject& achievements = kit.object("achievement_page", &list, page_place, false);
    missions.achievement_page = &achievements;
    // The component's array sets the number of rows, and each row gets its own texts, button and
    // done picture.
    for (size_t i = 0; i < missions.achievement_rows.size(); ++i) {
        const std::string k = std::to_string(i);
        // Rows step down by 62 for a height of 56, leaving a gap of 6: row 0 is at 420, row 1 at
        // 358. The page ends at -450, so fourteen rows fit, the last at -386.
        const float y = 420.0f - 62.0f * static_cast<float>(i);
        mission::AchievementRow& row = missions.achievement_rows[i];
        row.title = &kit.text("achievement_title_" + k, &achievements, {{-300, y}, {280, 56}}, "", 24);
        row.goal = &kit.text("achievement_goal_" + k, &achievements, {{0, y}, {300, 56}}, "", 24);
        row.reward = &kit.text("achievement_pay_" + k, &achievements, {{200, y}, {120, 56}}, "", 24);
        // The handler copies i, so each button keeps its own row number after the loop has moved
        // on.
        kit.button(
            "achievement_btn_" + k, &achievements, {{350, y}, {150, 56}},
            [&missions, i](GameObject&) { missions.achievement_btn(static_cast<int>(i)); },
            std::string(in_language("받기", "受け取る", "Get")), row_colour);
        // Same place and size as the row's button, so the picture takes exactly its spot.
        row.complete =
            &kit.picture("achievement_done_" + k, &achievements, {{350, y}, {150, 56}}, "complete", false)
                 .game_object();
    }
}

}  // namespace mission_window
