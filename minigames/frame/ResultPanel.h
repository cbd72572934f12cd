#pragma once
// The frame as a mini-game scene builds it, with one call after the game's own pieces (so that its
// windows lie over them): the catalogs ("File_Load"), the object "game_manager" with the component, the
// game-over panel every game shows, the ad-skip window over it and the "coin_plus" layer, drawn from the
// shared "minigame" atlas. At game over the game fills the panel's texts, passes its coin label and offer
// button to game_value and shows the panel.
//
// The panel's objects: "game_over_panel" (hidden) with its "headline", "score_title" and
// "gameOverScoreText", "coin_title", "gameOverCoinText" and "coin_plus_text" (the level bonus), the
// offer button "video_btn" (its child 1 the offer's text "video_text"), and the buttons "new_game"
// (a click, then the game's own scene again half a second later) and "exit" (the room). The frame also
// names "File_Load", "game_manager", "result_card", "coin_icon", "video_icon", "ad_skip_win" with
// "ad_skip_text", "use_ad_skip", "show_ad" and "close_ad_skip", "coin_plus", and the scene's message
// popup ("message_popup", core/SharedServices.h): a game's own objects take other names.
//
// Every mini-game scene runs at frames_per_second, the frame sets it on the scene: what a game steps
// once a frame moves at its own pace there.
#include "core/SceneKit.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class game_manager;

namespace minigame_frame {

// The shared art of every mini-game's frame.
inline constexpr const char* frame_atlas = "minigame";
inline constexpr int frames_per_second = 60;

struct ResultPanel {
    game_manager* frame = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Text* headline = nullptr;
    engine::Text* score = nullptr;
    engine::Text* coins = nullptr;
    engine::Text* level_bonus = nullptr;
    engine::Button* video_btn = nullptr;
    engine::Button* new_game = nullptr;
    engine::Button* exit = nullptr;
};

// The frame and its panel on `canvas`; the panel's new-game and exit buttons call the frame.
ResultPanel build_frame(scene_kit::Kit& kit, engine::GameObject& canvas);

}  // namespace minigame_frame
