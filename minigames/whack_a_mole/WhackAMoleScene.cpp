// The whack-a-mole scene: the meadow with its thirteen holes, the score and the time bar at the top,
// the help and pause windows, and the result frame's game-over panel.
#include "minigames/whack_a_mole/WhackAMoleScene.h"

#include <string>

#include "core/SceneKit.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/play_windows/play_windows.h"
#include "minigames/whack_a_mole/mole.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// Layout ---------------------------------------------------------------------------------------------

constexpr const char* atlas = "mole";

// The holes in rows of three and two, top to bottom.
constexpr std::array<Vec2, whack_a_mole::hole_count> hole_at{{{-330, 380},
                                                              {0, 380},
                                                              {330, 380},
                                                              {-165, 130},
                                                              {165, 130},
                                                              {-330, -120},
                                                              {0, -120},
                                                              {330, -120},
                                                              {-165, -370},
                                                              {165, -370},
                                                              {-330, -620},
                                                              {0, -620},
                                                              {330, -620}}};
const Vec2 hole_back_size{250, 100};
const Vec2 hole_front_size{290, 90};
// The window a mole shows in, above its hole; a mole rests at its centre and hides 370 below it.
const Place mole_window{{0, 130}, {250, 280}};
const Vec2 mole_size{210, 230};
// Reaches from -73 to 17 in the hole, while the mole's window starts at -10, so the front overlaps
// the window's lower edge by 27 units.
const Place hole_front_place{{0, -28}, hole_front_size};

// The score board stands whole below the screen's top edge.
const Place top_group_place{{-60, 830}, {700, 300}};
const Place score_board_place{{0, 40}, {420, 130}};
const Place score_place{{0, 40}, {380, 110}};
// The same position as timer_rest in mole.cpp, where the group is put back after a shake; change
// both together.
const Place timer_g_place{{0, -137}, {640, 70}};
const Place time_back_place{{0, 0}, {640, 70}};
// Leaves 20 units of the back showing at each end and 15 above and below.
const Place time_fill_place{{0, 0}, {600, 40}};

const play_windows_kit::HelpText help_text{
    "구멍에서 올라오는 두더지를 터치하세요!\n*폭탄을 든 두더지를 조심하세요!",
    "Touch the mole coming\nfrom the hole!\n*Be careful of the mole\n holding the bomb!",
    "穴から上がってくるモグラをタッチしてください! 爆弾を持っているモグラに気を付けてください!",
    "แตะตัวตุ่นที่ขึ้นมาจากหลุม * ระวังตัวตุ่นที่ถือลูกระเบิด"};

}  // namespace

// Builds the objects from the root down and hands the mole component a pointer to each one it
// drives. The component is made first because the tap handler and the loop over the holes both
// need it; the result frame's parts are filled in at the end.
void build_whack_a_mole_scene(engine::Scene& scene) {
    Kit kit(scene, atlas);
    GameObject& root = kit.canvas(palette::mint);
    root.get_component<engine::Image>()->sprite = kit.art("meadow", scene_kit::full_screen.size);
    root.get_component<engine::Image>()->color = palette::white;

    auto& game = kit.object("mole", &root, {}).add_component<mole>();
    // The order is what mole.cpp counts on: it raises a mole with picture 0 or 2, shows 1 after a
    // hit, and tells a bomb by comparing the shown picture with entry 2. The bomb's picture must
    // therefore differ from the plain one.
    game.mole_sprite = {kit.art("mole", mole_size), kit.art("mole_hit", mole_size),
                        kit.art("mole_bomb", mole_size)};
    game.bomb_mole_sprite = kit.frames<3>("boom", mole_size);
    game.hammer = scene_kit::sound("hammer");
    game.boom = scene_kit::sound("boom");
    game.bgm = scene_kit::sound("mole_bgm");
    game.gameover_sound = scene_kit::sound("game_over");
    game.coin_sound = scene_kit::sound("coin");

    // Captures the component itself, not a local copy, so the buttons can still call it after this
    // function has returned.
    auto tap = [&game](GameObject& pressed) { game.mole_click(pressed); };
    for (size_t h = 0; h < hole_at.size(); ++h) {
        // Names count from 1 and arrays from 0: the fifth hole has h = 4, stands at (165, 130) and
        // gets a button named "5". That button's name must stay a bare number, since mole_click
        // turns it back into the index; the other objects carry a prefix.
        const std::string number = std::to_string(h + 1);
        GameObject& hole = kit.object("hole_" + number, &root, {hole_at[h], hole_front_size});
        kit.picture("hole_back_" + number, &hole, {{0, 0}, hole_back_size}, "hole_back");
        GameObject& window = kit.object("mole_window_" + number, &hole, mole_window);
        // Cuts the mole off at the window's edges. The window reaches 140 below its centre, and a
        // mole of this size at -370 has its top at -255, so it starts wholly out of sight.
        window.add_component<engine::Mask>();
        engine::Button& target =
            kit.button(number, &window, {{0, -370}, mole_size}, tap, "", palette::white, false);
        engine::Image& image = *target.game_object().get_component<engine::Image>();
        image.sprite = game.mole_sprite[0];
        // The fill lets the routines uncover the picture bit by bit as it rises; at 0 none of it
        // is drawn.
        image.filled = true;
        image.fill_method = engine::FillMethod::vertical;
        image.fill_origin = 1;
        image.fill_amount = 0;
        // Stored under the index h, one less than the number in the button's name.
        game.mole_img[h] = &image;
        kit.picture("hole_front_" + number, &hole, hole_front_place, "hole_front");
    }

    GameObject& top = kit.object("top_group", &root, top_group_place);
    kit.picture("score_board", &top, score_board_place);
    // Starts at "0" because the component writes this text only when a plain mole is hit.
    game.score_txt = &kit.text("score_txt", &top, score_place, "0", 84);
    // The bar's back and fill share this group, so a bomb's shake moves them together.
    game.timer_g = &kit.object("timer_g", &top, timer_g_place);
    kit.picture("time_back", game.timer_g, time_back_place);
    game.time_fill = &kit.bar("time_fill", game.timer_g, time_fill_place, palette::white);
    game.time_fill->sprite = kit.art("time_bar", time_fill_place.size);

    play_windows_kit::build(kit, root, help_text);
    minigame_frame::ResultPanel panel = minigame_frame::build_frame(kit, root);
    panel.headline->text = in_language("두더지 잡기", "", "Whack-a-Mole");
    // mole uses its pointers without testing them for null, so the ones set here and above must
    // all be in place before its start() runs.
    game.gameover = panel.panel;
    game.over_score_txt = panel.score;
    game.coin_txt = panel.coins;
    game.coin_plus_text = panel.level_bonus;
    game.video_btn = panel.video_btn;
}
