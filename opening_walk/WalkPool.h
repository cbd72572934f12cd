#pragma once
// One pool of the walk: copies of a template object under one parent. Taking gives the first copy, in
// list order, that is not shown; when all are in use a new copy is made, named after the template and
// the list's length ("coin_5"), under the same parent at the same scale, hidden, and appended. A pool
// only grows; a copy goes back by being hidden.
#include <vector>

#include "engine/Engine.h"

class WalkPool {
  public:
    WalkPool() = default;
    WalkPool(const engine::Prefab* object, engine::GameObject* parent, float scale)
        : template_(object), parent_(parent), scale_(scale) {}

    // Makes `amount` copies, numbered from 0.
    void fill(int amount);
    engine::GameObject* take();
    const std::vector<engine::GameObject*>& objects() const { return objects_; }

  private:
    engine::GameObject& make();

    const engine::Prefab* template_ = nullptr;
    engine::GameObject* parent_ = nullptr;
    float scale_ = 1;
    std::vector<engine::GameObject*> objects_;
};
