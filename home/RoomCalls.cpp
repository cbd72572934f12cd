/*
 * Gives the rest of the room short calls that check for a missing target themselves, so callers
 * need no tests of their own. Sounds are tracked by name alone: play passes the clip's name on,
 * and the stop functions search the scene's root objects for it. Hub and display are reached
 * through their static pointers, and a call does nothing when its pointer is null.
 */
#include "home/RoomCalls.h"

#include "core/ButtonPulse.h"
#include "core/alram.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "home/UI.h"
#include "home/menu.h"

namespace room {

void play(const engine::AudioClip& clip, const std::string& kind, float volume, bool loop) {
    sound_script::PlayAudioClip(clip, clip.name(), kind, volume, loop);
}

engine::GameObject* sound_named(std::string_view name) {
    // Other objects may share a sound's name (a background picture, say); only one that plays counts.
    for (engine::GameObject* root : engine::Engine::current().active_scene().root_objects()) {
        if (root->name() == name && root->get_component<engine::AudioSource>()) return root;
    }
    return nullptr;
}

void stop_sound(std::string_view name) {
    // Destroys only the first match; a second sound of the same name plays on.
    if (engine::GameObject* o = sound_named(name)) engine::destroy(*o);
}

void stop_looping_sounds() {
    // Music is told from effects by name only, so a new looping music clip needs a name that fits
    // here or it is stopped with the effects.
    auto is_music = [](const std::string& name) {
        return name == "sleep_back" || name.starts_with("background_");
    };
    for (engine::GameObject* root : engine::Engine::current().active_scene().root_objects()) {
        auto* source = root->get_component<engine::AudioSource>();
        if (source && source->loop && !is_music(root->name())) engine::destroy(*root);
    }
}

void show_message(int number) {
    if (alram::current) alram::current->alram_start(number);
}

engine::DateTime now() { return engine::Engine::current().device_clock().now_local(); }

std::string now_text() { return now().to_text(); }

engine::Routine button_pulse(engine::GameObject& btn, engine::RoutineHandle& handle) {
    // The leading :: picks the shared coroutine from the global namespace; without it the name
    // would mean this function.
    co_await ::button_pulse(btn);
    // The handle is a reference into its owner, which must outlive the pulse. Emptying it lets an
    // owner that tests it, as Interior does, start the next one.
    handle = {};
}

void hub_click() {
    if (menu::scrip) menu::scrip->click();
}

void close_pet_windows() {
    if (menu::scrip) menu::scrip->touch_back();
}

void close_petting_windows() {
    if (!menu::scrip) return;
    set_shown(menu::scrip->cat_touch_g, false);
    set_shown(menu::scrip->dog_touch_g, false);
}

void quit_game() {
    if (UI::scrip) UI::scrip->exit();
}

bool offer_ad_skip() {
    // The result tells the caller whether the prompt could be offered, so the check comes before
    // the click and the window.
    if (!menu::scrip) return false;
    menu::scrip->click();
    set_shown(menu::scrip->ad_alram_win, true);
    return true;
}

void show_hub_ad(bool shown) {
    if (menu::scrip) set_shown(menu::scrip->ad_win, shown);
}

void refresh_fonts() {
    if (UI::scrip) UI::scrip->change_txt();
}

void set_shown(engine::GameObject* object, bool shown) {
    if (object) object->set_active(shown);
}

bool shown(const engine::GameObject* object) { return object && object->active_self(); }

}  // namespace room
