#pragma once
// follow_obj: keeps one object on another's place, every frame.
#include "engine/object/Component.h"

class follow_obj : public engine::Component {
  public:
    engine::GameObject* obj = nullptr;
    engine::GameObject* taget = nullptr;

    void update() override;
};
