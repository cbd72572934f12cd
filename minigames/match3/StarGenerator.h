#pragma once
// StarGenerator: the puzzle's star background. At the start it scatters poolSize copies of the star
// over its own rectangle, each at a drawn scale, place, turn and opacity; then, for the life of the
// scene, every 0.3 s it picks a star and, when that star is not twinkling already, fades it to a drawn
// opacity and back once or twice. Without a star template nothing happens; with no stars the twinkle
// idles. Every draw is a look-only one (effect_random), so the stars never move the game's own draws.
#include <vector>

#include "engine/Engine.h"
#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

namespace match3 {

class StarGenerator : public engine::Component {
  public:
    // Scene values.
    engine::Prefab starPrefab;
    int poolSize = 0;
    float minimumSize = 0.4f;
    float maximumSize = 1.0f;
    float starChangeDuration = 1.5f;

    std::vector<engine::GameObject*> pool;

    void start() override;

  private:
    engine::Routine twinkle_loop();
    engine::Routine twinkle(engine::GameObject& star, float target, double duration, int times);

    std::vector<engine::RoutineHandle> twinkling_;
};

}  // namespace match3
