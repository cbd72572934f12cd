#pragma once
// The room's pooled effects as templates, for the object pools to make their objects from: each is an
// image with its effect component, hidden until the pool hands it out. The flying ones know their
// targets: a coin flies to the coin counter, a heart (named "heart", so that it lands silently) to the
// level heart.
#include "engine/Engine.h"

namespace effect_prefabs {

engine::Prefab touch();        // "touch": the tap burst
engine::Prefab heart();        // "heart": an experience heart flying to the level
engine::Prefab touch_heart();  // "touch_heart": a heart rising over a stroked pet
engine::Prefab drag();         // "drag": a particle of the stroking trail
engine::Prefab fall();         // "fall": a falling leaf
engine::Prefab coin();         // "coin": a coin flying to the counter
engine::Prefab bubble();       // "bubble": a soap bubble on the bathed pet, with its trigger

}  // namespace effect_prefabs
