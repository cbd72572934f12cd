/*
 * Scatters a pool of stars over its object's area and keeps them twinkling. start() creates them
 * with random size, place, turn and alpha, then launches one endless loop that picks a star at a
 * time and gives it a twinkle routine. pool and twinkling_ share their indices, so they must keep
 * the same length.
 */
#include "minigames/match3/StarGenerator.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace match3 {

void StarGenerator::start() {
    if (!starPrefab.build) return;
    pool.clear();
    const engine::Vec2 area = game_object().size();
    engine::Random& random = engine::effect_random();
    engine::Engine& engine = engine::current_engine();
    for (int n = 0; n < poolSize; ++n) {
        const float scale = random.range_float(minimumSize, maximumSize);
        const float x = random.range_float(-area.x / 2, area.x / 2);
        const float y = random.range_float(-area.y / 2, area.y / 2);
        engine::GameObject& star = engine.instantiate(starPrefab, &game_object());
        star.set_name(starPrefab.name + std::to_string(n));
        star.set_local_scale({scale, scale, 0});
        star.set_local_position({x, y, 0});
        star.set_local_rotation(random.range_float(0, 360));
        if (auto* image = star.get_component<engine::Image>()) image->color.a = random.range_float(0.1f, 1);
        pool.push_back(&star);
    }
    // The loop indexes this list by star, so it has to be sized before the loop starts.
    twinkling_.assign(pool.size(), {});
    start_routine(twinkle_loop());
}

engine::Routine StarGenerator::twinkle_loop() {
    engine::Random& random = engine::effect_random();
    for (;;) {
        if (!pool.empty()) {
            const auto pick = static_cast<size_t>(random.range_int(0, static_cast<int>(pool.size())));
            // A star still twinkling is passed over for this turn; a second routine would take its
            // half-faded alpha for its resting one.
            if (!twinkling_[pick].running()) {
                const float target = random.range_float(0, 1);
                const double duration = random.range_float(0.3f, starChangeDuration);
                // The upper bound is exclusive, so this gives one or two twinkles.
                const int times = random.range_int(1, 3);
                twinkling_[pick] = start_routine(twinkle(*pool[pick], target, duration, times));
            }
        }
        co_await engine::seconds(0.3);
    }
}

engine::Routine StarGenerator::twinkle(engine::GameObject& star, float target, double duration, int times) {
    // The alpha drawn in start() is what each twinkle returns to. One twinkle lasts two durations:
    // at 0.5 s, two of them take 2 s.
    const float rest = star.get_component<engine::Image>()->color.a;
    for (int n = 0; n < times; ++n) {
        co_await engine::finished(engine::tweens(star).alpha(target, duration, engine::Ease::in_out_sine));
        co_await engine::finished(engine::tweens(star).alpha(rest, duration, engine::Ease::in_out_sine));
    }
}

}  // namespace match3
