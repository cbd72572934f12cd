#pragma once
// The pets in their home room, headless: the room built by its own scene builder over a profile set for
// the pets, the layers above the room stood in for by RoomAbove, and the player's hands. Tests set the
// profile first, then build(), then drive the pets with taps, drags and the clock.
//
// The room starts as a player finds it, each pet sitting after its first choice; then the pets' decision
// loops stop, and the test says when a pet chooses again. Whatever the test set of the needs holds again
// once the room has started; a pet's status that a test needs is set after build().
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/seams/Missions.h"
#include "engine/Engine.h"
#include "home/seams/RoomPools.h"
#include "pets/Dog.h"
#include "pets/PetKind.h"
#include "pets/cat.h"

// The layers above the room, as far as the pets reach them: the effect pools (hearts, touch hearts,
// drag particles; the pets never take the others) and the mission window. It records what the room
// asks of them.
class RoomAbove : public RoomPools, public Missions {
  public:
    std::vector<engine::GameObject*> hearts, touch_hearts, particles;
    std::vector<int> refreshed_slots;      // the food-bag slots refreshed, in order
    std::map<PetKind, int> mission_texts;  // the mission lines rewritten, by pet

    // Makes the pools' objects, hidden, under `parent`.
    void build(engine::Scene& scene, engine::GameObject& parent);
    // Fills both seams with this.
    void make_current();
    ~RoomAbove() override;

    int hearts_shown() const;

    engine::GameObject* GetPooledObject_heart() override { return free_one(hearts); }
    engine::GameObject* GetPooledObject_touch_heart() override { return free_one(touch_hearts); }
    engine::GameObject* GetPooledObject_drag() override { return free_one(particles); }
    engine::GameObject* GetPooledObject_touch() override { return nullptr; }
    engine::GameObject* GetPooledObject_bubble() override { return nullptr; }
    engine::GameObject* GetPooledObject_fall() override { return nullptr; }
    engine::GameObject* GetPooledObject_coin() override { return nullptr; }
    engine::GameObject* GetPooledObject_grade() override { return nullptr; }
    void grade_reset() override {}
    void pocket_setting(int i) override { refreshed_slots.push_back(i); }
    void pocket_cash_setting(int) override {}

    void mission_text(const std::string& name) override;
    void achievement_set() override {}
    engine::Sprite coin_icon() const override { return {}; }

  private:
    static engine::GameObject* free_one(const std::vector<engine::GameObject*>& pool);
};

class PetRoomTest : public testing::Test {
  protected:
    PetRoomTest();
    ~PetRoomTest() override;

    // Starting profile: both pets adopted, level 2, needs high, the first room layout and a full bowl;
    // a fixed catalog for the strengths and the experience table.
    void SetUp() override;
    // No sequence of the room may have failed.
    void TearDown() override;

    // Builds the room from its scene and runs its first frame (the pets' start and the room's).
    void build();
    // What the room's start does for the pets: a tired pet goes to sleep, each decision loop starts.
    void start_room();
    // Starts a pet's decision loop with its first choice made idle (needs high: the energy is looked at,
    // then the first idle of the mix).
    void start_idle(Pet& pet);

    void tap(std::string_view name);
    void click(std::string_view name);
    void click(engine::GameObject& button);
    // The player's way to a button that rides on a pet ("dog_touch_btn", "training", "fishing", ...): a
    // tap on the pet's body ("Dog" or "Cat") shows its buttons, then the button is pressed. The pet's
    // own answer to that tap (a busy pet's message) is not counted by messages().
    void press_pet_button(std::string_view body, std::string_view button);
    // Shows the dog's trick buttons the player's way: its "Tricks" button beside it.
    void open_tricks();
    // Opens the bag the player's way, by its button in the bottom bar.
    void open_bag();
    // Presses at `from`, moves in `steps` even steps to `to` (a frame each) and, unless `hold`, releases.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 8, bool hold = false);
    void seconds(double s) { engine.run_seconds(s); }

    engine::GameObject& object(std::string_view name) const;
    // The object of that name under the window `window` (names the windows share, such as "exit").
    engine::GameObject& object_in(std::string_view window, std::string_view name) const;
    engine::Vec2 centre(std::string_view name) const;
    bool shown(std::string_view name) const;
    // Whether the image shows frame `index` of the sprite registry's array ("dog_happy_sprite"), or any
    // of its frames when no index is given.
    static bool shows_frame(const engine::Image* image, std::string_view array, int index);
    static bool shows_frame(const engine::Image* image, std::string_view array);
    // The numbers of the messages shown since the last call.
    std::vector<int> messages();

    // What the room shows: the level display, the review panel, the bowl's food, and how often the
    // hub's sound of lying a pet down or waking it played.
    std::string level_text() const;
    float exp_fill() const;
    bool review_shown() const;
    float bowl_fill() const;
    int wake_sounds() const;
    // The pet's daily mission: its kind and the count left.
    void set_mission(PetKind pet, const std::string& kind, int count);
    int mission_count(PetKind pet) const;

    Dog& dog() const { return *Dog::dog_scrip; }
    cat& kitty() const { return *cat::cat_scrip; }

    engine::Engine engine;
    RoomAbove room;

  private:
    size_t log_seen_ = 0;
    std::vector<int> unread_;  // shown before a tap whose own messages were passed over
};
