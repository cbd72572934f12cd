#pragma once
// mole: the whack-a-mole game of the scene "mole". Moles rise out of thirteen holes at random, stay up
// a moment and sink back; a tapped plain mole scores 10, a tapped bomb mole blows up and costs a tenth
// of the time bar. The bar drains a hundredth every 0.3 s; when a step finds it empty the game is over:
// every sequence stops, a strictly higher score becomes the best ("Game_mole"), and the result (the
// score over 1.5 with the level bonus) is paid once through the result frame. Taps after that do
// nothing.
//
// A hole is busy exactly while its mole's image object is shown. The mole's picture fills from its
// top as it rises out of the hole and empties as it sinks; its tap target is named with the hole's
// number, 1 to 13.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"
#include "minigames/whack_a_mole/mole_round.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class mole : public engine::Component {
  public:
    // The time bar group, shaken by a bomb; it rests at (0, -137).
    engine::GameObject* timer_g = nullptr;
    engine::Text* coin_plus_text = nullptr;
    engine::GameObject* gameover = nullptr;
    engine::Image* time_fill = nullptr;
    engine::Text* score_txt = nullptr;
    engine::Text* over_score_txt = nullptr;
    engine::Text* coin_txt = nullptr;
    engine::Button* video_btn = nullptr;
    std::array<engine::Image*, whack_a_mole::hole_count> mole_img{};
    // 0 plain, 1 hit, 2 bomb.
    std::array<engine::Sprite, 3> mole_sprite;
    std::array<engine::Sprite, 3> bomb_mole_sprite;
    engine::AudioClip hammer, boom, bgm, gameover_sound, coin_sound;

    // The tap on a mole, named with its hole's number.
    void mole_click(engine::GameObject& obj);

    int score() const { return round_.score(); }
    bool over() const { return over_; }

    void start() override;

  private:
    engine::Routine game_start();
    engine::Routine mole_up_ani(int hole);
    engine::Routine mole_down_ani(int hole);
    engine::Routine bomb_down_ani(int hole);
    engine::Routine timer_g_ani();
    engine::Routine timer();
    void raise(int hole);
    void show(int hole, const engine::Sprite& sprite);
    void take_taps(int hole, bool taking);
    void game_over();

    whack_a_mole::MoleRound round_;
    std::array<engine::RoutineHandle, whack_a_mole::hole_count> mole_ani{};
    bool over_ = false;
};
