#pragma once
// CupRandomXPosition: places a new cup once, when it starts: one of three looks (the plain one most
// often), a random x within the swing, and a smaller cup the higher the score.
#include <array>

#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class Image;
}

class CupRandomXPosition : public engine::Component {
  public:
    engine::GameObject* cup = nullptr;
    std::array<engine::Sprite, 3> sp;
    engine::Image* img = nullptr;

    void start() override;
};
