#pragma once
// poo: one falling item of the poo dodge, a poo or a coin. Pooled copies carry indexed names ("poo_3",
// "coin_7"), so the item knows which of the two it is by `item`. What it does on touching the dog
// ("Player") or the floor ("Finish") is poo_dodge::contact_of: a poo on the dog ends the game, a poo on
// the floor scores a point, a caught coin is worth 10, a coin on the floor is lost. Each of these hides
// the item, which puts it back in its pool; anything else it touches leaves it falling.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/physics/ContactHandlers2D.h"

class poo : public engine::Component, public engine::TriggerHandler2D {
  public:
    // "poo" or "coin".
    std::string item = "poo";
    engine::AudioClip coin_sound, poo_sound;

    void on_trigger_enter_2d(engine::Collider2D& other) override;
};
