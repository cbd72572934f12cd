#pragma once
// Pet: what the dog `Dog` and the cat `cat` share. Each pet is one component on its root object in the
// home room; the fields below are scene data that the room's builder sets.
//
// A pet runs its life through four sequence handles, each a stored value that stays set until the pet's
// code clears it (the end of a sequence does not clear it):
//   move   the running action (eat, poo, sleep, play, treat, trick, stretch); set means busy: the
//          decision loop waits and taps, treats and tricks are refused with message 0;
//   basic  the idle animation or a tap reaction;
//   file   the need tick, once a second while the status stays the one it was started for;
//   main   the decision loop, which picks an action every 20 to 119 seconds.
// Whoever starts an action stops and clears `basic` first; whoever restarts the decision loop stops the
// one held in `main` first (restart_main). Hiding the pet's object (the room's edit mode, the petting
// window) ends all of its sequences but the need tick, which goes on as a lasting routine of the pet; the
// room then restarts the decision loop.
//
// profile(key) is the one way an action is paid (experience hearts, daily mission, achievement counter,
// need changes, the need tick) and the household level is checked and shown. Its book-keeping is done
// the moment it starts, so nothing that ends its sequence early (a hidden pet, an empty heart pool)
// loses a payment; only the hearts rise over the following fractions of a second.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ProfileValue.h"
#include "core/resco_sc.h"
#include "engine/object/Component.h"
#include "engine/physics/ContactHandlers2D.h"
#include "engine/routine/Routine.h"
#include "engine/sprite/Sprite.h"
#include "pets/NeedBeat.h"
#include "pets/PetFigure.h"
#include "pets/PetKind.h"
#include "pets/PetSound.h"
#include "pets/RoomObject.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class Pet : public engine::Component, public engine::TriggerHandler2D {
  public:
    // Scene fields shared by both pets.
    engine::GameObject* coin_adopt = nullptr;  // hidden from level 15 on
    engine::GameObject* dark_win = nullptr;    // night overlay while the pets sleep
    engine::Image* clothes = nullptr;          // worn overlays, drawn over the body
    engine::Image* hat = nullptr;
    engine::Image* neck = nullptr;
    engine::GameObject* level_up = nullptr;  // the level-up label over the pet
    engine::Text* date = nullptr;            // the day counter
    engine::GameObject* dirty_effect = nullptr;
    engine::GameObject* ball = nullptr;    // RoomObject::ball, shared by both pets
    std::array<engine::Sprite, 3> scared;  // frames of the timid idle below level 2
    std::array<engine::GameObject*, 3> poo{};
    engine::GameObject* ball_space = nullptr;  // place anchors
    engine::GameObject* sleep_space = nullptr;
    engine::GameObject* bowl_food_space = nullptr;
    std::array<engine::GameObject*, 3> toilet_space{};
    engine::GameObject* basic_space = nullptr;
    engine::GameObject* food_img = nullptr;  // the food in the bowl
    engine::GameObject* biscuit = nullptr;   // the flying treat, with an image
    engine::GameObject* start = nullptr;     // the two ends of the treat's flight
    engine::GameObject* end = nullptr;
    float journeyTime = 1.0f;
    float startTime = 0.0f;
    // Sounds both pets have.
    engine::AudioClip eating, playing, crunch, after_shower, sleep_bgm, happy_sound, levelup_sound;

    // The running sequences (see above).
    engine::RoutineHandle move, basic, file, main;

    engine::Sprite sp;  // the treat being caught
    int name_num = 0;   // its bag slot
    int day = 0;        // whole days since adoption

    // Twin differences -------------------------------------------------------
    virtual PetKind kind() const = 0;
    virtual engine::Image* body_image() const = 0;
    // The pet status ("basic", "sleep", "eat", ...), kept in the store under the pet's key.
    virtual std::string status() const = 0;
    virtual void set_status(const std::string& value) = 0;

    // Shared behaviour ---------------------------------------------------------
    // The reward sequence of one action key ("eat", "ball", "touch", "mission", "pass", ...).
    engine::Routine profile(std::string status_);
    // The need tick with its per-second deltas, on the pets' common beat (pets/NeedBeat.h); started
    // only by profile, into `file`, through start_need_tick.
    engine::Routine profile_ani(NeedRates rates, std::string status_);
    void start_need_tick(NeedRates rates, std::string status_);
    engine::Routine levelup_ani();
    // The decision loop; the caller stores its handle in `main`.
    engine::Routine main_ani();
    // Makes the pet idle: status "basic", a fresh idle animation in `basic`.
    void basic_set();
    // Grey tint and dirt effect by the pet's cleanliness.
    void apply_dirt_tint();
    // The bath pose: only for an idle pet with cleanliness at most 0.5.
    void shower();
    // A treat dragged from the bag onto the pet's trigger is caught.
    void catch_treat(engine::GameObject& treat);
    void on_trigger_enter_2d(engine::Collider2D& other) override;

    // Action and reaction starters both pets have; each returns a new sequence that the caller starts on
    // the pet (actions into `move` through start_action, reactions into `basic`).
    virtual engine::Routine eat_ani() = 0;
    virtual engine::Routine poo_ani(int num) = 0;
    // mode "start" lies down first; "sleep" (the room's start-up) resumes asleep.
    virtual engine::Routine sleep_ani(std::string mode) = 0;
    virtual engine::Routine stretching_ani() = 0;
    virtual engine::Routine ball_ani() = 0;
    // The timid idle below level 2, on the two `scared` frames; from level 2 on the pet idles as usual.
    engine::Routine scared_ani();
    // mode 0 angry, 1 very angry.
    virtual engine::Routine angry_ani(int mode) = 0;
    virtual engine::Routine happy_ani() = 0;
    // The shake after a bath that changed cleanliness; held in no handle.
    virtual engine::Routine shower_ani() = 0;

    // A tap on the pet in the room: a sleeping pet wakes; an idle one reacts, angry when a need is low,
    // happy otherwise; a busy one shows message 0.
    void tap();

    // Handle helpers for the pet's callers.
    void stop_basic();
    void stop_move();
    void stop_main();
    // Stops the decision loop held in `main` and starts a new one there.
    void restart_main();
    // Stops the idle and starts `action` as the pet's current action.
    void start_action(engine::Routine action);
    // The end of an action: its reward paid (profile of `reward`), the pet idle again (basic_set) and free
    // (`move` cleared).
    void end_action(std::string reward);
    // The same for an action that pays nothing at its end.
    void end_action();
    // Shows each room overlay whose item the pet wears.
    void show_worn_overlays();

    // Creation: the day counter, the worn overlays handed to the registry.
    void awake() override;

  protected:
    static constexpr int keep = Step::keep;
    // The start step of both pets, called by each pet's start() (Pet's own field `start`, the treat's
    // starting point, keeps the name from it): the poos left in the room shown again, the level-up
    // animation when the level rose while the room was not shown, the "pass" reward's level check, the
    // dirt tint, and the adoption coin hidden from level 15 on.
    void start_in_room();
    // The pet's own figure: its body image and room overlays.
    PetFigure figure() const;

    void show(std::string_view body_array, std::string_view suffix, const Step& step) {
        figure().show(body_array, suffix, step);
    }
    void show_body(const engine::Sprite& sprite) { figure().show_body(sprite); }
    // The steps on the pet's figure with a wait after each, awaited as one (PetFigure::frames).
    engine::StepRun frames(std::string_view body_array, std::string_view suffix, std::vector<Step> steps,
                           double wait) const {
        return figure().frames(body_array, suffix, std::move(steps), wait);
    }

    void place_at(engine::GameObject* anchor);
    // Just behind or just in front of a room object in the draw order.
    void place_behind(RoomObject object);
    void place_in_front(RoomObject object);
    void place_behind(engine::GameObject* object);
    void sort_room();
    // Where the player last left a room object (its saved place in the room's frame).
    static engine::Vec2 saved_place(RoomObject object);
    // The start of every idle: status "basic" with its reward (the need tick), the pet on its resting
    // place and the room re-sorted.
    void begin_idle();

    // The other pet's status and whether it is adopted.
    virtual std::string other_status() const = 0;
    virtual bool other_adopted() const = 0;
    // Twin parts of the decision loop and the idle step.
    virtual bool busy_for_decision() const { return static_cast<bool>(move); }
    virtual engine::Routine own_toy_ani() = 0;
    virtual engine::Routine idle_choice() = 0;
    virtual engine::Routine treat_animation(engine::GameObject& treat) = 0;
    virtual engine::Sprite bath_frame() const = 0;
    // What a pet adds of its own when a reward of `key` is paid, before the need changes.
    virtual void paid(const std::string& /*key*/) {}

    // The night rule at sleep and the day rule at waking.
    void night_rule();
    void day_rule();
    // The treat's arc from `start` to `end`; at its end the treat in the bag takes taps again and the pet
    // hears of the landing.
    engine::Routine treat_flight(engine::GameObject& treat);
    virtual void treat_landed() {}
    // The level check and display that ends every reward.
    void level_check();

  private:
    void count_days();
    void restore_poos();
    void level_up_if_risen();
};
