/*
 * Shows rewards in a fixed set of slots, where a slot is free when its object is inactive. The
 * effect_start variants differ in the Look they pass to open_slot, which fills the first free slot
 * and refits the paper frame. A slot is hidden again by close after a delay or by video_btn at
 * once, and both refit the frame.
 */
#include "core/buy_effect.h"

#include <algorithm>
#include <utility>

#include "core/logo.h"
#include "core/seams/Ads.h"
#include "core/sound_script.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void buy_effect::awake() { current = this; }

void buy_effect::on_destroy() {
    if (current == this) current = nullptr;
}

void buy_effect::effect_start(const engine::Sprite& sp, const std::string& text) { open_slot(sp, text, {}); }

void buy_effect::effect_start(const engine::Sprite& sp, const std::string& text, const std::string& type,
                              int num) {
    open_slot(sp, text, {.bonus = Bonus{type, num}});
}

void buy_effect::effect_start(const std::string& title_text, const engine::Sprite& sp,
                              const std::string& text) {
    open_slot(sp, text, {.title_text = title_text});
}

void buy_effect::effect_start_pack(const engine::Sprite& sp, const std::string& text) {
    open_slot(sp, text, {.icon_scale = 1});
}

void buy_effect::open_slot(const engine::Sprite& sp, const std::string& text, Look look) {
    int free = -1;
    for (int k = 0; k < slot_count && free < 0; ++k) {
        if (effect_group[k] && !effect_group[k]->active_self()) free = k;
    }
    if (free < 0) return;
    const auto k = static_cast<size_t>(free);

    // Overwritten even when the new reward has no bonus, so that a reused slot cannot pay the one
    // left from its last use.
    bonus_[k] = look.bonus;
    if (ad_btn[k]) ad_btn[k]->set_active(look.bonus.has_value());
    if (title_txt[k]) {
        title_txt[k]->game_object().set_active(look.title_text.has_value());
        if (look.title_text) title_txt[k]->text = *look.title_text;
    }
    if (buy_obj[k]) {
        buy_obj[k]->sprite = sp;
        buy_obj[k]->game_object().set_local_scale(look.icon_scale);
        buy_obj[k]->set_native_size();
    }
    if (name_txt[k]) name_txt[k]->text = text;
    effect_group[k]->set_active(true);
    // Has to follow set_active, because fit_frame measures active slots and would leave this one
    // out.
    fit_frame();
    sound_script::PlayAudioClip(effect_sound, effect_sound.name(), "sound", 1.0f, false);
    engine::log("reward " + (look.title_text ? *look.title_text + " " : std::string()) + text);
}

void buy_effect::fit_frame() {
    if (!frame) return;
    float top = 0, bottom = 0, width = 0;
    bool any = false;
    for (const engine::GameObject* slot : effect_group) {
        if (!slot || !slot->active_self()) continue;
        const float y = slot->local_position().y, half = slot->size().y / 2;
        // The first shown slot sets the edges outright; starting from 0 would stretch the frame to
        // the centre line when all slots lie on one side of it.
        top = any ? std::max(top, y + half) : y + half;
        bottom = any ? std::min(bottom, y - half) : y - half;
        width = std::max(width, slot->size().x);
        any = true;
    }
    frame->set_active(any);
    if (!any) return;
    constexpr float margin = 36;
    frame->set_local_position({0, (top + bottom) / 2, 0});
    // Two slots of 200 by 100 at y 100 and -50 give top 150 and bottom -100, so the frame is
    // centred at y 25 and measures 272 by 322.
    frame->set_size({width + 2 * margin, top - bottom + 2 * margin});
}

int buy_effect::slot_of(const engine::GameObject& obj) const {
    for (int k = 0; k < slot_count; ++k) {
        if (effect_group[k] == &obj) return k;
    }
    return -1;
}

void buy_effect::video_btn(int slot) {
    // The ads keep the kind and amount as their pending bonus and pay it once the ad has been watched;
    // while no ads can pay one, the button does nothing.
    if (slot < 0 || slot >= slot_count || !Ads::popup_bonus_offered()) return;
    const auto k = static_cast<size_t>(slot);
    if (!bonus_[k] || !effect_group[k] || !effect_group[k]->active_self()) return;
    // Takes the bonus out of the slot as it reads it, so a second press finds none and returns
    // above.
    const Bonus bonus = *std::exchange(bonus_[k], std::nullopt);
    effect_group[k]->set_active(false);
    fit_frame();
    logo::ad_type = "mission";
    Ads::popup_bonus(bonus.kind, bonus.amount);
}

void buy_effect::close(engine::GameObject& obj) {
    if ((title && title->active_self()) || ani_close.running()) return;
    ani_close = start_routine(close_ani(obj));
}

engine::Routine buy_effect::close_ani(engine::GameObject& obj) {
    // Held weakly because the object may be destroyed during the wait; lock then gives null and
    // nothing is touched.
    auto target = obj.weak();
    co_await engine::seconds(1.0);
    if (auto slot = target.lock()) {
        slot->set_active(false);
        // An object that is not one of the slots gives -1: it is still hidden, but there is no
        // bonus to drop.
        if (int k = slot_of(*slot); k >= 0) bonus_[static_cast<size_t>(k)].reset();
        fit_frame();
    }
    ani_close = {};
}
