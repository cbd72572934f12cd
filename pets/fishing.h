#pragma once
// fishing: the teaser-rod play with the cat. The player drags the rod's handle along the bar; every move
// fills the gauge and the cat follows the toy with its poses (calm, then livelier, then a dance); a full
// gauge shows the star pose and takes a tap, which makes the cat jump for the toy: more cheerful, more
// tired and hungry, the daily mission "fish" counted down, ten hearts of experience, and the gauge empty
// again.
//
// The hub, for its button "fishing" (after its pulse, the adoption check and its click), calls open();
// for "fishing_exit" (after its click) close(). It reaches the play through the cat figure's component
// (its `cat_fishing`): fishing_scrip is set only once the window has first been shown, since a hidden
// object wakes no component. The scene binds the handle's drag start, drag and drag end
// to firstdrag/Ondrag/enddrag and a tap on the gauge to jump; the bar under the handle carries a collider
// on an object named "bar".
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/sprite/Sprite.h"
#include "pets/PetFigure.h"
#include "pets/PetSound.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class fishing : public engine::Component {
  public:
    static inline fishing* fishing_scrip = nullptr;
    // The handle's local position at the previous drag event.
    static inline engine::Vec3 first{};

    // Scene fields. The cat figure is this component's own object.
    engine::Image* cat_img = nullptr;
    engine::Image* clothes = nullptr;
    engine::Image* neck = nullptr;
    engine::Image* hat = nullptr;
    engine::Image* ball = nullptr;  // the rod handle
    engine::GameObject* fishing_win = nullptr;
    engine::GameObject* fishing_item = nullptr;  // the toy on the rod, with an image
    engine::Sprite fishing_cat_left, fishing_cat_right, fishing_cat_basic;
    engine::Image* fishing_fill = nullptr;  // the gauge
    engine::AudioClip btn_sound, bar_move_sound, jump_sound, star_sound;
    engine::RoutineHandle move;         // the running pose sequence
    engine::GameObject* obj = nullptr;  // the heart taken last

    // Opens the play when the cat's status is "basic", "angry" or "happy" and its energy and hunger are
    // at least 0.1; otherwise message 0 (the cat is busy), 4 (tired) or 25 (hungry).
    void open();
    // Ends the play: the window hidden, the cat idle with its decision loop restarted.
    void close();

    void firstdrag(engine::GameObject& Img);
    void Ondrag(engine::GameObject& Img);
    void enddrag(engine::GameObject& Img);
    void jump();
    void set_ani(float var_x, float var_y, float var_z);

    engine::Routine touch_ani();
    engine::Routine dance_ani();
    engine::Routine star_ani();
    engine::Routine jump_ani();
    engine::Routine exp_ani();

    void awake() override;
    void on_destroy() override;

  private:
    // The cat figure, and one still pose of it: a single body sprite with an overlay frame.
    PetFigure figure() const;
    void pose(std::string_view body, std::string_view overlay_suffix, int overlay_frame);
};
