#pragma once
// Clips the drawing and the pointer hits of the object's descendants to its
// rectangle (a scroll view's viewport).
#include "engine/object/Component.h"

namespace engine {

class Mask : public Component {};

}  // namespace engine
