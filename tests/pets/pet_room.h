#pragma once
// A room for the pets: a headless engine with the home room's objects the pets use, under the names the
// home room gives them, and a PetRoom that records what the pets ask of the room. Tests set the profile
// first, then build(), then drive the pets with taps, drags and the clock.
//
// Object names: the pets' roots "star" and "star_cat" (each with its trigger), their tappable bodies
// "Dog" and "Cat"; the room objects "cusion", "bowl_food", "toilet", "ball", "toy_bbok", "carpet",
// "interior_6", "cusion_cat", "toilet_cat", "scratcher"; the trick buttons "sitdown", "hand", "lie",
// "barking"; the food bag's slots "0" to "6"; the petting window "touch_win" with "pet", "exit" and the
// hub's "dog_touch_btn" / "cat_touch_btn"; the teaser rod "fishing_win" with "cat_fishing", the handle
// "fishing_handle" on the "bar", the gauge "fishing_fill" and the hub's "fishing" / "fishing_exit".
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/seams/Missions.h"
#include "engine/Engine.h"
#include "pets/Dog.h"
#include "pets/PetRoom.h"
#include "pets/cat.h"
#include "pets/fishing.h"
#include "pets/pet_touch.h"

class TestRoom : public PetRoom {
  public:
    std::array<engine::GameObject*, 10> objects{};
    std::vector<engine::GameObject*> hearts, touch_hearts, particles;
    engine::GameObject* fishing_window = nullptr;
    engine::Vec3 drag_start{};

    // What the pets asked for.
    std::string level_text;
    float exp_fill = -1;
    std::string coin_bonus;
    bool review_shown = false;
    float bowl_fill = -1;
    std::vector<int> music_played;
    int wake_sounds = 0;
    std::vector<int> refreshed_slots;

    engine::GameObject* room_object(RoomObject object) override;
    void set_obj_y() override {}
    void show_level(const std::string& text, float fill) override { level_text = text, exp_fill = fill; }
    void show_coin_bonus(const std::string& text) override { coin_bonus = text; }
    void show_review() override { review_shown = true; }
    void set_bowl_fill(float fill) override { bowl_fill = fill; }
    void play_room_music(int index) override { music_played.push_back(index); }
    void play_wake_sound() override { ++wake_sounds; }
    bool fishing_window_shown() const override;
    engine::GameObject* take_heart() override { return free_one(hearts); }
    engine::GameObject* take_touch_heart() override { return free_one(touch_hearts); }
    engine::GameObject* take_drag_particle() override { return free_one(particles); }
    engine::Vec3 bag_drag_start() const override { return drag_start; }
    void refresh_bag_slot(int slot) override { refreshed_slots.push_back(slot); }

    int hearts_shown() const;

  private:
    static engine::GameObject* free_one(const std::vector<engine::GameObject*>& pool);
};

// The mission window, counting the refreshes of each pet's line ("dog", "cat").
class TestMissions : public Missions {
  public:
    std::map<std::string, int> lines_refreshed;

    void mission_text(const std::string& name) override { ++lines_refreshed[name]; }
    void achievement_set() override {}
    engine::Sprite coin_icon() const override { return {}; }
};

class PetRoomTest : public testing::Test {
  protected:
    PetRoomTest();
    ~PetRoomTest() override;

    // Starting profile: both pets adopted, level 2, needs high, an empty room and a full bowl; a fixed
    // catalog for the strengths and the experience table.
    void SetUp() override;
    // No sequence of the room may have failed.
    void TearDown() override;

    // Builds the room and runs its first frame (the pets' start steps).
    void build();
    // What the room's start does for the pets: a tired pet goes to sleep, each decision loop starts.
    void start_room();
    // Starts a pet's decision loop with its first choice made idle (needs high: the energy is looked at,
    // then the first idle of the mix).
    void start_idle(Pet& pet);

    void tap(std::string_view name);
    void click(std::string_view name);
    // Presses at `from`, moves in `steps` even steps to `to` (a frame each) and, unless `hold`, releases.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 8, bool hold = false);
    void seconds(double s) { engine.run_seconds(s); }

    engine::GameObject& object(std::string_view name) const;
    engine::Vec2 centre(std::string_view name) const;
    bool shown(std::string_view name) const;
    // The numbers of the messages shown so far.
    std::vector<int> messages();
    // A pet's daily mission: its kind and the count left; and how often its line was refreshed.
    static void set_mission(PetKind pet, const std::string& kind, int count);
    static int mission_count(PetKind pet);
    int mission_lines(PetKind pet) const;

    Dog& dog() const { return *Dog::dog_scrip; }
    cat& kitty() const { return *cat::cat_scrip; }

    engine::Engine engine;
    TestRoom room;
    TestMissions missions;
};
