#pragma once
// EffectPool: the effects of the match-3 items, each kind a pool of copies made once when the pool
// starts: a row sweep, three rows, a column sweep, three columns, a box burst, a double box burst, the
// ultimate burst and the ultimate's lines. A copy is free while it is hidden; showing an effect takes
// the first free copy of its kind in pool order, places it and shows it (its OffTimer hides it again),
// and when every copy shows, that effect is not shown: the game goes on without it.
#include <array>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

namespace match3 {

class EffectPool : public engine::Component {
  public:
    enum Kind {
        horizontal,
        horizontal3,
        vertical,
        vertical3,
        box,
        box_and_box,
        ultimate,
        ultimate_line,
        kinds
    };

    struct Pool {
        engine::Prefab prefab;
        int size = 0;
        std::vector<engine::GameObject*> copies;
        engine::GameObject* container = nullptr;
    };
    // Scene values: each kind's template, its number of copies and its container.
    std::array<Pool, kinds> pools;

    void start() override;
    // Fills a kind's pool while it is empty; a second fill adds nothing.
    void fill(Kind kind);

    void UseItemHorizontal(engine::Vec3 position) { use(horizontal, position); }
    void UseItemHorizontal3(engine::Vec3 position) { use(horizontal3, position); }
    void UseItemVertical(engine::Vec3 position) { use(vertical, position); }
    void UseItemVertical3(engine::Vec3 position) { use(vertical3, position); }
    void UseItemBox(engine::Vec3 position) { use(box, position); }
    void UseItemBoxAndBox(engine::Vec3 position) { use(box_and_box, position); }
    void UseItemUltimateLine(engine::Vec3 from, engine::Vec3 to);
    // The ultimate burst at `position` for activeTime seconds of game time.
    engine::Routine ItemUltimate_C(engine::Vec3 position, double activeTime);

  private:
    void use(Kind kind, engine::Vec3 position);
    engine::GameObject* free_copy(Kind kind) const;
};

}  // namespace match3
