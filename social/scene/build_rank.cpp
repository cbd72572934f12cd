// The ranking window: its two board views of seven row slots each, the tabs, the arrows, the help panels.
#include <string>
#include <string_view>

#include "core/SceneKit.h"
#include "core/in_language.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/scene/SocialBuild.h"

namespace {

using engine::GameObject;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// The window's own words: Korean, Japanese, otherwise English.
struct Words {
    std::string title, deco, race, deco_help, race_help;
};
// Every call builds all five texts anew. Callers take one field from the temporary inside a single
// statement, so a reference to it must not be kept any longer.
Words words() {
    const auto in = [](std::string_view korean, std::string_view japanese, std::string_view english) {
        return std::string(in_language(korean, japanese, english));
    };
    return {in("랭킹", "ランキング", "Ranking"), in("꾸미기", "デコ", "Decoration"),
            in("레이스", "レース", "Race"),
            in("꾸미기 점수: 방의 가구와 아이들 등급의 가치예요.",
               "デコスコア: お部屋の家具とペットのグレードの価値です。",
               "Decoration: the worth of everything in your room and your pets' grades."),
            in("레이스: 이번 달에 이긴 레이스 수예요.", "レース: 今月勝ったレースの数です。",
               "Race: the races you won this month.")};
}

// Layout.
const Place window_panel{{0, 40}, {980, 1500}};
const Place title_place{{0, 660}, {700, 80}};
const Place close_place{{420, 660}, {110, 90}};
const Place help_place{{-420, 660}, {110, 90}};
const Place deco_tab{{-160, 560}, {300, 100}};
const Place race_tab{{160, 560}, {300, 100}};
const Place up_arrow{{-120, -620}, {200, 90}};
const Place down_arrow{{120, -620}, {200, 90}};
const engine::Vec2 row_size{900, 120};
// Rows step down from 420 by 132, which leaves 12 between rows 120 high. The sixth stands at 420 -
// 5 * 132 = -240 and ends at -300; the player's own row at -460 begins at -400, clearly apart.
constexpr float first_row_y = 420;
constexpr float row_step = 132;
constexpr float own_row_y = -460;
const Place help_panel{{0, 0}, {900, 700}};

// Makes one row and hands back pointers to its parts, which the scene keeps. It reads bar_sp, so
// the pictures must be loaded before a slot is built.
rank::Slot build_slot(Kit& kit, rank& window, GameObject& view, const std::string& name, float y,
                      std::function<void(GameObject&)> pressed) {
    rank::Slot slot;
    engine::Button& row = kit.button(name, &view, {{0, y}, row_size}, std::move(pressed), "", palette::cream);
    slot.row = &row.game_object();
    slot.bar = slot.row->get_component<engine::Image>();
    slot.bar->sprite = window.bar_sp[2];
    slot.medal = &kit.picture(name + "_medal", slot.row, {{-370, 0}, {96, 110}}, "rank_medal_2");
    slot.rank = &kit.text(name + "_rank", slot.row, {{-370, 0}, {110, 60}}, "", 30);
    slot.nickname = &kit.text(name + "_nickname", slot.row, {{-40, 0}, {440, 60}}, "", 40);
    slot.score = &kit.text(name + "_score", slot.row, {{330, 0}, {200, 60}}, "", 40);
    // Hidden from the start, so no blank row shows before there is something to put in it.
    slot.row->set_active(false);
    return slot;
}

// Called once for each board: false fills group 0 and the another slots, true fills group 1 and
// the sport slots.
void build_view(Kit& kit, rank& window, GameObject& panel, bool sport) {
    const std::string prefix = sport ? "sport_" : "another_";
    GameObject& view = kit.object(sport ? "sport_rank_group" : "another_rank_group", &panel);
    window.group[sport ? 1 : 0] = &view;
    std::array<rank::Slot, 7>& slots = sport ? window.sport : window.another;
    for (int i = 0; i < rank::page_size; ++i) {
        const std::string name = prefix + "row_" + std::to_string(i);
        // The index is captured by value, since the loop changes it, and it counts places on the
        // page, not ranks: the third row reports 2 whichever player stands there.
        slots[static_cast<size_t>(i)] = build_slot(
            kit, window, view, name, first_row_y - row_step * i,
            [&window, sport, i](GameObject&) { sport ? window.miri_sport_click(i) : window.miri_click(i); });
    }
    // Slot 6 is kept for the player's own row, which is why page_size may be 6 at most. It gets no
    // press handler.
    slots[6] = build_slot(kit, window, view, prefix + "my_row", own_row_y, {});
    kit.button(
        prefix + "up", &view, up_arrow,
        [&window, sport](GameObject&) { sport ? window.sport_rank_up() : window.click_rank_up(); }, "▲",
        palette::butter);
    kit.button(
        prefix + "down", &view, down_arrow,
        [&window, sport](GameObject&) { sport ? window.sport_rank_down() : window.click_rank_down(); }, "▼",
        palette::butter);
}

void build_tabs(Kit& kit, rank& window, GameObject& panel) {
    engine::Button& deco = kit.button(
        "deco_rank_tab", &panel, deco_tab, [&window](GameObject&) { window.click_rank("deco_rank_tab"); },
        words().deco);
    engine::Button& race = kit.button(
        "sport_rank_tab", &panel, race_tab, [&window](GameObject&) { window.click_spots_rank(); },
        words().race);
    // Each loader marks its own tab selected and the other one plain.
    window.btn[0] = window.btn[3] = deco.game_object().get_component<engine::Image>();
    // The four entries are two pairs, 0 with 1 and 2 with 3, holding the same two tabs in opposite
    // order.
    window.btn[1] = window.btn[2] = race.game_object().get_component<engine::Image>();
    for (engine::Image* tab : window.btn) tab->sprite = window.btn_sp[0];
}

void build_help(Kit& kit, rank& window, GameObject& panel) {
    for (int k = 0; k < 2; ++k) {
        const std::string name = "rank_help_" + std::to_string(k);
        // Panel 0 covers -30 to 430 and panel 1 covers -530 to -70, so both can be open at once
        // with 40 between them.
        engine::Image& help = kit.window(name, &panel, {{0, k == 0 ? 200.0f : -300.0f}, {900, 460}});
        window.help_win[static_cast<size_t>(k)] = &help.game_object();
        kit.text(name + "_text", &help.game_object(), {{0, 0}, {840, 400}},
                 k == 0 ? words().deco_help : words().race_help, 34);
    }
    // One button on the lower panel ends the help, so the loop above must have filled help_win[1]
    // first.
    kit.button(
        "rank_help_close", window.help_win[1], {{360, -180}, {110, 80}},
        [&window](GameObject&) { window.help_close(); }, "X");
}

}  // namespace

// The component lives on its own holder, so hiding the panel doesn't touch it. The pictures come
// first because tabs and slots take them while being built, and the help comes after the tabs and
// boards so that it lies on top.
rank& build_rank_window(Kit& kit, HomeSceneParts& parts) {
    GameObject& holder = kit.object("ranking", &parts.canvas);
    rank& window = holder.add_component<rank>();
    window.btn_sound = scene_kit::sound("click");
    for (size_t k = 0; k < 3; ++k) {
        window.score_sp[k] = kit.art("rank_medal_" + std::to_string(k), {96, 110});
        window.bar_sp[k] = kit.art("rank_bar_" + std::to_string(k), row_size);
    }
    for (size_t k = 0; k < 2; ++k) window.btn_sp[k] = kit.art("rank_tab_" + std::to_string(k), {300, 100});

    engine::Image& panel = kit.window("rank_win", &parts.canvas, window_panel, palette::cream);
    window.rank_win = &panel.game_object();
    kit.text("rank_title", window.rank_win, title_place, words().title, 52);
    kit.button(
        "rank_close", window.rank_win, close_place, [&window](GameObject&) { window.close_rank(); }, "X",
        palette::butter);
    kit.button(
        "rank_help", window.rank_win, help_place, [&window](GameObject&) { window.help(); }, "?",
        palette::butter);
    build_tabs(kit, window, *window.rank_win);
    build_view(kit, window, *window.rank_win, false);
    build_view(kit, window, *window.rank_win, true);
    // These narrow strips exist only on the rows of the another board, at -455, across the row's
    // left edge at -450. As children of the rows they are hidden together with them.
    for (int i = 0; i < rank::page_size; ++i) {
        GameObject* row = window.another[static_cast<size_t>(i)].row;
        window.my_rank_win[static_cast<size_t>(i)] =
            &kit.panel("my_rank_" + std::to_string(i), row, {{-455, 0}, {18, 100}}, palette::blush, false)
                 .game_object();
    }
    build_help(kit, window, *window.rank_win);
    parts.rank_button.add_listener([&window](GameObject&) { window.click_rank("rank"); });
    return window;
}
