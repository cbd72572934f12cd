#pragma once
// Something drawn on the canvas in its object's rectangle. A graphic with
// raycast_target set takes pointer hits for its object.
#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {

class DrawList;

class Graphic : public Component {
  public:
    Color color{};
    bool raycast_target = true;

    // Adds this graphic's drawing to the list (called in draw order).
    virtual void draw(DrawList& list) const = 0;
};

}  // namespace engine
