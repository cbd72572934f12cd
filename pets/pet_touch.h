#pragma once
// pet_touch: the petting window, a close-up in which the player strokes the dog or the cat by holding a
// finger on it. While the finger rests on the pet its feel rises in small steps with hearts above it and
// particles under the finger, and the pet switches from its waiting loop to its stroked loop. The pet's
// need tick runs on meanwhile. The exit hands the pet back to the room idle, with its decision loop
// restarted, and pays the "touch" reward when the feel rose by more than 0.02.
//
// The hub opens it with open(pet) for its buttons "dog_touch_btn" and "cat_touch_btn" (after its click)
// and binds the window's button to on_click. The component sits on an object that stays shown (the
// window `touch_win` is its field), so that scrip is set when the room starts. "On the pet" means the pointer
// is held over a collider whose object is named "pet" (the shown view's body carries it).
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "pets/PetFigure.h"
#include "pets/PetKind.h"
#include "pets/PetSound.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class pet_touch : public engine::Component {
  public:
    static inline pet_touch* scrip = nullptr;

    // Scene fields.
    engine::Image* clothes = nullptr;  // the dog view's overlays
    engine::Image* neck = nullptr;
    engine::Image* hat = nullptr;
    engine::GameObject* dirty = nullptr;
    engine::GameObject* heart_position = nullptr;
    engine::GameObject* star = nullptr;  // the dog's root object in the room
    engine::Image* cat_clothes = nullptr;
    engine::Image* cat_neck = nullptr;
    engine::Image* cat_hat = nullptr;
    engine::GameObject* cat_dirty = nullptr;
    engine::GameObject* cat_heart_position = nullptr;
    engine::GameObject* cat_star = nullptr;
    engine::GameObject* cat_win = nullptr;
    engine::GameObject* dog_win = nullptr;
    engine::GameObject* touch_win = nullptr;
    engine::Image* pet = nullptr;      // the dog view's body
    engine::Image* cat_pet = nullptr;  // the cat view's body
    engine::AudioClip dog_barking, dog_heart, meow, purr;

    // Sequences.
    engine::RoutineHandle ani_;        // drag_check
    engine::RoutineHandle ani;         // drag_ani
    engine::RoutineHandle move;        // pet_ntouch_ani
    engine::RoutineHandle move_happy;  // pet_touch_ani
    engine::GameObject* target = nullptr;
    bool touch = false;
    float feel_num = 0;

    // Opens the window for `which` when its status is "basic", "angry" or "happy"; message 0 otherwise.
    void open(PetKind which);
    // The window's button; only "exit" does anything.
    void on_click(engine::GameObject& btn);

    engine::Routine drag_check();
    engine::Routine drag_ani();
    engine::Routine pet_ntouch_ani();
    engine::Routine pet_touch_ani();
    void dirty_set();

    void start() override;
    void on_destroy() override;

  private:
    // The dog's or the cat's close-up.
    PetFigure view_of(bool dog) const;
};
