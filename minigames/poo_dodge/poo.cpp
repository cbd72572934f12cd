/*
 * Turns a falling item's contact into a change of poo_game's static count, then hides the item so
 * that its pool can hand it out again.
 */
#include "minigames/poo_dodge/poo.h"

#include "core/sound_script.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "minigames/poo_dodge/poo_game.h"
#include "minigames/poo_dodge/poo_rules.h"

namespace {

void play(const engine::AudioClip& clip) {
    sound_script::PlayAudioClip(clip, clip.name(), "sound", 1.0f, false);
}

}  // namespace

void poo::on_trigger_enter_2d(engine::Collider2D& other) {
    switch (poo_dodge::contact_of(item, other.game_object().tag())) {
        case poo_dodge::Contact::nothing:
            // Returning here skips the hiding below, so the item falls on.
            return;
        case poo_dodge::Contact::hits_dog:
            // Only the flag is set; poo_game::main_ani polls it and ends the game.
            poo_game::over = true;
            break;
        case poo_dodge::Contact::lands:
            play(poo_sound);
            poo_game::score += 1;
            break;
        case poo_dodge::Contact::caught:
            play(coin_sound);
            poo_game::coin_temp += 10;
            break;
        case poo_dodge::Contact::lost:
            play(poo_sound);
            break;
    }
    game_object().set_active(false);
}
