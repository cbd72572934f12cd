#pragma once
// HomeRoom: the home room as its pets see it (PetRoom). It answers from the room's parts: the furniture
// of the edit mode, the display's level and bowl, the hub's music and teaser window, the pools' effects
// and the bag. It is the current room from the creation of the room's objects to their end.
#include "engine/object/Component.h"
#include "pets/PetRoom.h"

class HomeRoom : public engine::Component, public PetRoom {
  public:
    engine::GameObject* room_object(RoomObject object) override;
    void set_obj_y() override;
    void show_level(const std::string& level_text, float exp_fill) override;
    // Whatever the pet wrote, the label shows the bonus the payouts give at the new level.
    void show_coin_bonus(const std::string& text) override;
    void show_review() override;
    void set_bowl_fill(float fill) override;
    void play_room_music(int index) override;
    void play_wake_sound() override;
    bool fishing_window_shown() const override;
    engine::GameObject* take_heart() override;
    engine::GameObject* take_touch_heart() override;
    engine::GameObject* take_drag_particle() override;
    engine::Vec3 bag_drag_start() const override;
    void refresh_bag_slot(int slot) override;

    void awake() override;
    void on_destroy() override;
};
