#pragma once
// The game's button pulse: a pressed button or an opening window grows to
// 1.05, 1.1 and 1.05 times its x scale on all three axes, 0.04 s apart, and
// goes back.
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}

engine::Routine button_pulse(engine::GameObject& btn);
