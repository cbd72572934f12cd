#pragma once
// PetRoom: what the dog and the cat ask of the room they live in. The home room implements it and makes
// its instance current while its scene runs (set when the room's scene objects are created, cleared when
// they are destroyed); the pets skip every call while no room is current, so a pet works in any scene.
//
// Each call stands for one thing the room owns: its furniture and their draw order, its level display,
// its music list and teaser-rod window, its pooled effects and the bag. The pets keep their own rules
// (the daily missions they count go to core/seams/Missions); the room only answers and shows.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "pets/PetKind.h"
#include "pets/RoomObject.h"

namespace engine {
class GameObject;
}

class PetRoom {
  public:
    // The running room, or none.
    static inline PetRoom* current = nullptr;

    virtual ~PetRoom() = default;

    // Furniture: the pets draw themselves just behind or in front of a room object. None when the room has
    // no such object.
    virtual engine::GameObject* room_object(RoomObject object) = 0;
    // Re-sorts the room's draw order by height, pets included.
    virtual void set_obj_y() = 0;

    // Level display: the level text ("MAX" at the top level), the experience bar's fill, the coin-bonus
    // label, and the review panel shown when the household reaches level 5.
    virtual void show_level(const std::string& level_text, float exp_fill) = 0;
    virtual void show_coin_bonus(const std::string& text) = 0;
    virtual void show_review() = 0;
    // The bowl's food image filled to `fill` (0 to 1).
    virtual void set_bowl_fill(float fill) = 0;

    // Music: plays track `index` of the room's music list (kind "bgm", volume 0.7, looping) under the
    // track's own name "background_" + index.
    virtual void play_room_music(int index) = 0;
    // The hub's sound of lying a pet down or waking it.
    virtual void play_wake_sound() = 0;
    // True while the cat's teaser-rod window is shown.
    virtual bool fishing_window_shown() const = 0;

    // Pooled effects, hidden until the caller places and shows them; each hides itself when it has played.
    // None when the pool has no free object.
    virtual engine::GameObject* take_heart() = 0;
    virtual engine::GameObject* take_touch_heart() = 0;
    virtual engine::GameObject* take_drag_particle() = 0;

    // Bag: where the current drag out of the bag began (the dragged slot's place, in world units), and the
    // refresh of food-bag slot `slot` after its count changed (count label, or closing the gap at 0).
    virtual engine::Vec3 bag_drag_start() const = 0;
    virtual void refresh_bag_slot(int slot) = 0;
};
