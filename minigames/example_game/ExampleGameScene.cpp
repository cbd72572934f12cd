// The example mini-game's scene: what it shows, where, and which of its objects the game drives.
#include "minigames/example_game/ExampleGameScene.h"

#include "core/SceneKit.h"
#include "minigames/example_game/example_game.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/play_windows/play_windows.h"

namespace {

using scene_kit::Kit;
using scene_kit::Place;

// Layout ---------------------------------------------------------------------------------------------

constexpr const char* atlas = "example_game";
// The game's reach_x and reach_y are worked out from the sizes of this field and the target below.
// Enlarging the target or shrinking the field without changing them lets the target land over the
// edge.
const Place field_place{{0, -60}, {960, 1320}};
const Place target_place{{0, 0}, {200, 200}};
const Place score_place{{-230, 780}, {420, 120}};
const Place time_place{{100, 780}, {240, 120}};
const Place best_place{{-230, 690}, {420, 60}};

// The texts repeat the values of tap_points and play_seconds, so a change to either has to be made
// here in each language too.
const play_windows_kit::HelpText help_text{
    "발자국을 눌러 보세요!\n누를 때마다 10점,\n10초 안에 많이 눌러요.",
    "Tap the paw print!\nEach tap scores 10.\nTap as often as you can\nin ten seconds.",
    "足あとをタッチしよう！\nタッチするたびに10点、\n10秒でたくさんタッチしよう。",
    "แตะรอยเท้าเลย!\nแตะแต่ละครั้งได้ 10 แต้ม\nแตะให้มากที่สุดใน 10 วินาที"};

}  // namespace

void build_example_game_scene(engine::Scene& scene) {
    Kit kit(scene, atlas);
    engine::GameObject& canvas = kit.canvas();
    kit.picture("background", &canvas, scene_kit::full_screen);

    engine::GameObject& field = kit.picture("field", &canvas, field_place).game_object();
    // Created before the target, whose button calls back into this component.
    auto& game = kit.object("example_game", &canvas).add_component<example_game>();
    // A child of the field, because move_target sets local positions that are measured from the
    // field's centre.
    game.target = &kit.art_button("target", &field, target_place,
                                  [&game](engine::GameObject&) { game.target_tapped(); })
                       .game_object();
    game.score_text = &kit.text("score_text", &canvas, score_place, "0", 72);
    game.time_text = &kit.text("time_text", &canvas, time_place, "", 72);
    game.best_text = &kit.text("best_text", &canvas, best_place, "", 40);

    play_windows_kit::build(kit, canvas, help_text);

    // Hands over the panel pointers that game_over writes through, so it must be done before a
    // round can end.
    game.result = minigame_frame::build_frame(kit, canvas);
}
