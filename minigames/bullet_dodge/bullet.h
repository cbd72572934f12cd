#pragma once
// bullet: the bullet dodge, the controller on the player's pet in scene "avoid". The player drags the
// pet around the field while bullets fly in from its four edges; the first bullet that touches the pet
// ends the game. The score is the time survived: the best goes to "Game_avoid" in hundredths of a
// second (replaced only by a longer time), and the time is paid as coins through the result frame.
//
// While a game runs, a spawn step every 0.01 s of game time sends four bullets (one from each edge)
// until more than 40 fly, then waits for the count to fall. Forty bullets are made at set-up and
// reused; the pool grows one at a time when all are out. Pause and help stop the time scale, and with
// it the clock, the spawning and every bullet.
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/PointerHandlers.h"
#include "engine/object/Component.h"
#include "engine/physics/ContactHandlers2D.h"
#include "minigames/frame/ResultPanel.h"

namespace engine {
class Text;
}

class bullet : public engine::Component, public engine::DragHandler, public engine::TriggerHandler2D {
  public:
    // True while no game runs; the bullets in flight now.
    static inline bool over = true;
    static inline int amount = 0;

    engine::GameObject* start_win = nullptr;
    engine::GameObject* help_win = nullptr;
    engine::GameObject* pause_win = nullptr;
    engine::Text* score_txt = nullptr;
    engine::Text* coin = nullptr;  // the preview while playing
    engine::Text* coin_plus_text = nullptr;
    // The result frame's game-over panel.
    minigame_frame::ResultPanel result;

    engine::AudioClip bgm, btn_sound, gameover_sound, coin_sound;

    engine::Prefab PoolObj_bullet;
    engine::GameObject* Play_group = nullptr;
    int PoolAmount_bullet = 40;
    std::vector<engine::GameObject*> PoolObjs_bullet;
    engine::GameObject* bullet_obj = nullptr;  // the bullet placed last

    engine::Vec2 mousePos{};
    engine::RoutineHandle ani;
    float time = 0;

    void start() override;
    void update() override;

    void click_start();
    void help_click(engine::GameObject& btn);
    void Pause_btn();
    void Play_btn();
    void NewGameButtonHandler();
    void ExitGameButtonHandler();
    // A drag of the pet to a point of the screen.
    void Ondrag(engine::GameObject& obj, engine::Vec2 screen_point);

    void on_drag(engine::PointerEventData& event) override { Ondrag(game_object(), event.position); }
    void on_trigger_enter_2d(engine::Collider2D& col) override;

    engine::GameObject& GetPooledObject_bullet();

  private:
    engine::Routine spawn();
    engine::Routine game_over();
    void place_bullet(int side);
    engine::GameObject& add_to_pool();
};
