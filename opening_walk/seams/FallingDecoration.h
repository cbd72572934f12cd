#pragma once
// What the walk uses of the room's falling decoration (fall_sc) until the home room brings it: the
// behaviour a falling decoration gets when the walk makes it, so that it drifts, turns and hides
// itself. While none is given the walk lets nothing fall, so that its pool never fills with
// decorations that would never leave the screen.
#include <functional>

#include "engine/object/GameObject.h"

struct FallingDecoration {
    static inline std::function<void(engine::GameObject& decoration)> behaviour;
};
