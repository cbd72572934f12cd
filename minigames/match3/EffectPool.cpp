/*
 * Fills one pool per effect kind at the start, then serves each request by reusing a hidden copy.
 * Most effects are placed, shown and left to hide themselves, while the ultimate burst is hidden
 * by its own routine.
 */
#include "minigames/match3/EffectPool.h"

#include <string>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Pool.h"
#include "minigames/match3/BeamLine.h"

namespace match3 {

void EffectPool::start() {
    for (int kind = 0; kind < kinds; ++kind) fill(static_cast<Kind>(kind));
}

void EffectPool::fill(Kind kind) {
    Pool& pool = pools[kind];
    // A kind with no template or no container is left empty, so its requests find no copy and do
    // nothing.
    if (!pool.copies.empty() || !pool.prefab.build || !pool.container) return;
    // The copies carry their number without a separator ("box0"), as the effects are named.
    engine::pool::fill(pool.copies, pool.prefab, pool.container, pool.size, "");
    if (kind != ultimate_line) return;
    for (engine::GameObject* copy : pool.copies) {
        // The lines get their end points later, so each copy sits unscaled at the container's
        // origin.
        copy->set_local_scale(1);
        copy->set_local_position({0, 0, 0});
    }
}

engine::GameObject* EffectPool::free_copy(Kind kind) const {
    return engine::pool::first_free(pools[kind].copies, engine::pool::Free::hidden_in_hierarchy);
}

void EffectPool::use(Kind kind, engine::Vec3 position) {
    engine::GameObject* copy = free_copy(kind);
    if (!copy) return;
    copy->set_local_position(position);
    copy->set_active(true);
}

void EffectPool::UseItemUltimateLine(engine::Vec3 from, engine::Vec3 to) {
    engine::GameObject* copy = free_copy(ultimate_line);
    if (!copy) return;
    // The ends are set before the copy shows, so it never appears with the points of its last use.
    copy->get_component<BeamLine>()->set_points(from, to);
    copy->set_active(true);
}

engine::Routine EffectPool::ItemUltimate_C(engine::Vec3 position, double activeTime) {
    engine::GameObject* copy = free_copy(ultimate);
    if (!copy) co_return;
    copy->set_local_position(position);
    copy->set_active(true);
    // The copy counts as taken during this wait, so an overlapping burst gets another one.
    co_await engine::seconds(activeTime);
    copy->set_active(false);
}

}  // namespace match3
