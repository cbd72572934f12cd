#pragma once
// The two templates of the ice cup game: "cupPlatformWithBall", a platform whose cup holds the ice cube
// and swings, and "cupPlatform", an empty cup placed at a random x when it is made. Each platform
// (tagged "platform", named with its number: "cupPlatform_3") moves its cup "cup_3" on a kinematic
// body; the cup's landing trigger "landing_3" counts a cube that drops into it.
#include "engine/core/Math.h"
#include "engine/object/GameObject.h"

namespace cup_platform {

// The world the platforms are made in, and the count that numbers them.
inline engine::GameObject* world = nullptr;
inline int made = 0;

// A platform at `at` (in cup units), with the cube in its cup or empty.
engine::GameObject& create(bool with_ball, engine::Vec2 at);

}  // namespace cup_platform
