#pragma once
// poo_game: the poo dodge of scene "poo_game", the controller on the dog. The player drags the dog left
// and right along the floor while poo falls from the top at random places and speeds, more often as the
// score grows; some drops bring a coin. Every poo on the floor scores a point, every coin caught is worth
// 10. The first poo on the dog ends the game: the dog falls over, a strictly higher score becomes the best
// ("Game_poo"), and the score and the coins are paid once through the result frame.
//
// The falling items are two pools made at the start, 40 poo ("poo_0" ...) and 20 coins ("coin_0" ...),
// that grow by one whenever all are out. Their `poo` component counts on the statics below. Help and
// pause stop the time scale, and with it the drops, the animations and the physics.
#include <array>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/PointerHandlers.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class poo_game : public engine::Component, public engine::DragHandler {
  public:
    // The count of the current game, reset when play starts.
    static inline int score = 0;
    static inline int coin_temp = 0;
    static inline bool over = false;

    engine::Text* coin_plus_text = nullptr;
    std::array<engine::Sprite, 9> die_sprite;
    std::array<engine::Sprite, 8> move_sprite;
    engine::Image* dog = nullptr;
    engine::Text* score_txt = nullptr;
    engine::Text* score_gameover = nullptr;
    // The live coins while playing.
    engine::Text* coin = nullptr;
    // The result frame's coin label.
    engine::Text* coin_result = nullptr;
    engine::GameObject* gameover = nullptr;
    engine::GameObject* poo_obj = nullptr;
    engine::GameObject* coin_obj = nullptr;
    engine::Prefab PoolObj_poo, PoolObj_coin;
    engine::GameObject* Play_group = nullptr;
    int PoolAmount_poo = 40;
    int PoolAmount_coin = 20;
    std::vector<engine::GameObject*> PoolObjs_poo, PoolObjs_coin;
    // The current drop interval, in waits of 0.01 s.
    int rand = 0;
    engine::AudioClip gameover_sound, bgm, coin_sound;
    engine::Button* video_btn = nullptr;
    // True while play runs; the live labels follow the count only then.
    bool status = false;

    void start() override;
    void update() override;

    // The dog dragged to a point of the screen: it follows along the floor, within its run.
    void Ondrag(engine::GameObject& obj, engine::Vec2 screen_point);
    void on_drag(engine::PointerEventData& event) override { Ondrag(game_object(), event.position); }

    engine::GameObject& GetPooledObject_poo();
    engine::GameObject& GetPooledObject_coin();

  private:
    engine::Routine main_ani();
    engine::Routine basic_ani();
    engine::Routine die_ani();
    void drop();
    void show(const engine::Sprite& frame);
};
