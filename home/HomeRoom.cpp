/*
 * Answers the pets' requests by passing them on to whichever room part holds the thing asked for,
 * keeping no state of its own. The parts are reached through their static pointers, which are
 * checked at each call, so a request made while a part is absent does nothing, or gives null or
 * false.
 */
#include "home/HomeRoom.h"

#include <algorithm>

#include "core/logo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/Food.h"
#include "home/Interior.h"
#include "home/RoomCalls.h"
#include "home/RoomTexts.h"
#include "home/UI.h"
#include "home/menu.h"
#include "home/seams/RoomPools.h"

void HomeRoom::awake() { current = this; }

void HomeRoom::on_destroy() {
    // A room that has registered since stays current when an older one ends.
    if (current == this) current = nullptr;
}

engine::GameObject* HomeRoom::room_object(RoomObject object) {
    const size_t index = index_of(object);
    // The count is the first index refused: with an obj_num of 12, 11 is the last piece that can
    // be returned.
    if (!Interior::script || index >= static_cast<size_t>(Interior::obj_num)) return nullptr;
    return Interior::script->Obj[index];
}

void HomeRoom::set_obj_y() {
    if (Interior::script) Interior::script->set_obj_y();
}

void HomeRoom::show_level(const std::string& level_text, float exp_fill) {
    if (!UI::scrip) return;
    if (UI::scrip->heart_txt) UI::scrip->heart_txt->text = level_text;
    if (UI::scrip->heart) UI::scrip->heart->fill_amount = exp_fill;
}

void HomeRoom::show_coin_bonus(const std::string&) {
    if (UI::scrip && UI::scrip->coin_plus_txt) {
        // A level past logo::max_level shows the bonus of the highest level.
        UI::scrip->coin_plus_txt->text = room_texts::coin_bonus(std::min<int>(logo::level, logo::max_level));
    }
}

void HomeRoom::show_review() {
    if (UI::scrip) room::set_shown(UI::scrip->review, true);
}

void HomeRoom::set_bowl_fill(float fill) {
    if (UI::scrip && UI::scrip->food_img) UI::scrip->food_img->fill_amount = fill;
}

void HomeRoom::play_room_music(int index) {
    // An index outside the five tracks takes the nearest one: -1 plays track 0 and 7 plays track
    // 4.
    if (menu::scrip)
        room::play(menu::scrip->back_bgm[static_cast<size_t>(std::clamp(index, 0, 4))], "bgm", 0.7f, true);
}

void HomeRoom::play_wake_sound() {
    if (menu::scrip) room::play(menu::scrip->turn_off_sound);
}

bool HomeRoom::fishing_window_shown() const { return menu::scrip && room::shown(menu::scrip->fishing_win); }

engine::GameObject* HomeRoom::take_heart() { return RoomPools::take(&RoomPools::GetPooledObject_heart); }

engine::GameObject* HomeRoom::take_touch_heart() {
    return RoomPools::take(&RoomPools::GetPooledObject_touch_heart);
}

engine::GameObject* HomeRoom::take_drag_particle() {
    return RoomPools::take(&RoomPools::GetPooledObject_drag);
}

// The position is static, so it can be read without a Food object; it stays zero until the first
// drag.
engine::Vec3 HomeRoom::bag_drag_start() const { return Food::first; }

void HomeRoom::refresh_bag_slot(int slot) {
    // Food decides whether the pools refresh this one slot or the whole bag is shown again.
    if (Food::current) Food::current->refresh_food_slot(slot);
}
