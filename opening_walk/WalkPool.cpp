/*
 * Hands out hidden copies before making new ones, so a copy counts as in use only while it is
 * shown.
 */
#include "opening_walk/WalkPool.h"

#include "engine/object/GameObject.h"
#include "engine/object/Pool.h"

void WalkPool::fill(int amount) {
    // A default-made pool has neither template nor parent; it stays empty and take() gives null.
    if (!template_ || !parent_) return;
    for (int i = 0; i < amount; ++i) make();
}

engine::GameObject* WalkPool::take() {
    if (!template_ || !parent_) return nullptr;
    if (engine::GameObject* free = engine::pool::first_free(objects_, engine::pool::Free::hidden_self))
        return free;
    return &make();
}

engine::GameObject& WalkPool::make() {
    engine::GameObject& copy = engine::pool::add(objects_, *template_, parent_);
    copy.set_local_scale(scale_);
    return copy;
}
