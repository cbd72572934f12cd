#pragma once
// Shower: the bath's sponge and shower head. Rubbed over the bathed pet the sponge leaves a soap bubble
// (one per re-arm of 0.05 s) and makes the pet a tenth cleaner; the shower head's water rinses the
// bubbles away. Over the pet both show it happy; elsewhere it rests.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class Image;
}

class Shower : public engine::Component {
public:
    engine::Image* star_img = nullptr;  // the dog's body during the bath
    engine::Image* cat_img = nullptr;   // the cat's
    std::array<engine::Sprite, 2> shower_water_sprite;  // at rest, with water
    std::array<engine::Sprite, 5> bublle_sprite;
    engine::GameObject* target = nullptr;
    engine::GameObject* bubble_group = nullptr;
    engine::RoutineHandle time;
    engine::Vec2 mousePos{};
    bool status = false;  // armed: the next touch of the pet may leave a bubble
    engine::AudioClip water_sound;
    engine::AudioClip buble_sound;

    void Ondrag(engine::GameObject& Obj);
    void Ondrag_water(engine::GameObject& Obj);
    void enddrag_water(engine::GameObject& Obj);
    engine::Routine time_check();

private:
    engine::GameObject* follow_pointer(engine::GameObject& tool);
    void leave_bubble();
    void show_pet(const engine::GameObject* pet, bool happy);
};
