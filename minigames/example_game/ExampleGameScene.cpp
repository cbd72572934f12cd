// The example mini-game's scene: what it shows, where, and which of its objects the game drives.
#include "minigames/example_game/ExampleGameScene.h"

#include "core/SceneKit.h"
#include "minigames/example_game/example_game.h"
#include "minigames/frame/ResultPanel.h"

namespace {

using scene_kit::Kit;
using scene_kit::Place;

// Layout ---------------------------------------------------------------------------------------------

constexpr const char* atlas = "example_game";
const Place field_place{{0, -60}, {960, 1320}};
const Place target_place{{0, 0}, {200, 200}};
const Place score_place{{-230, 780}, {420, 120}};
const Place time_place{{230, 780}, {420, 120}};

}  // namespace

void build_example_game_scene(engine::Scene& scene) {
    Kit kit(scene, atlas);
    engine::GameObject& canvas = kit.canvas();
    kit.picture("background", &canvas, scene_kit::full_screen);

    engine::GameObject& field = kit.picture("field", &canvas, field_place).game_object();
    auto& game = kit.object("example_game", &canvas).add_component<example_game>();
    game.target = &kit.art_button("target", &field, target_place,
                                  [&game](engine::GameObject&) { game.target_tapped(); })
                       .game_object();
    game.score_text = &kit.text("score_text", &canvas, score_place, "0", 72);
    game.time_text = &kit.text("time_text", &canvas, time_place, "", 72);

    game.result = minigame_frame::build_frame(kit, canvas);
}
