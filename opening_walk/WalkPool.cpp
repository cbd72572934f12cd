#include "opening_walk/WalkPool.h"

#include <string>

void WalkPool::fill(int amount) {
    if (!template_ || !parent_) return;
    for (int i = 0; i < amount; ++i) make();
}

engine::GameObject* WalkPool::take() {
    if (!template_ || !parent_) return nullptr;
    for (engine::GameObject* o : objects_) {
        if (!o->active_self()) return o;
    }
    return &make();
}

engine::GameObject& WalkPool::make() {
    engine::GameObject& copy = engine::Engine::current().instantiate(*template_, parent_);
    copy.set_name(template_->name + "_" + std::to_string(objects_.size()));
    copy.set_local_scale(scale_);
    copy.set_active(false);
    objects_.push_back(&copy);
    return copy;
}
