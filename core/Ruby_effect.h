#pragma once
// Ruby_effect: a reward label that rises and fades from each showing on, until its owner hides it.
#include "engine/object/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Ruby_effect : public engine::Component {
  public:
    engine::Text* txt = nullptr;
    engine::Image* img = nullptr;

    void on_enable() override;
    engine::Routine move();
};
