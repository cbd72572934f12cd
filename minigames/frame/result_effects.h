#pragma once
// What a result shows once its rewarded offer has paid, the same after a mini-game and after a race:
// the coins counting up to the new total, and the ruby of a ruby offer rising from the offer's button.
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace result_effects {

// Counts `shown` up to `total` at `total` coins a second of game time, writing it (in grouped digits,
// never past total) into `text` at every step, one frame apart; `tick` sounds (a tick still sounding
// is cut off) each time the count passes a twentieth of total (each coin below 20), at most once a
// frame. Then total is written and held half a second. `shown` must outlive the count.
engine::Routine count_up(float& shown, float total, engine::Text* text, const engine::AudioClip* tick);

// A rising ruby ("ruby_rise", 120 units, the ruby of `atlas`) under `layer` at `at`; it rises and fades
// by itself.
void ruby_rise(engine::GameObject& layer, engine::Vec3 at, std::string_view atlas);

}  // namespace result_effects
