#pragma once
// Where a pet stands when it goes to a place of the room (a cushion, a toilet, the bowl): on the place,
// moved only as far across as keeps its whole picture on the screen, since the player may put a piece
// at the screen's edge and the default room has a cushion there.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// Puts `pet` at the world position `place`, its x brought in until its rectangle lies on the screen.
void stand_pet_at(engine::GameObject& pet, engine::Vec3 place);
