/*
 * Runs timed changes of an object's values as routines. Each public tween reads its starting
 * value, wraps the setter in a function of the share gone, and hands it to run, which either lands
 * at once or starts play. From then on play calls that function at each check of its wait, with
 * the eased share of scaled time, and the completion callback follows the last call.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// The way from `from` to `to` at share k; the target itself at the end, so no rounding is left over.
template <class T>
T along(T from, T to, float k) {
    // The comparison is exact, which works because the end is passed as the literal 1 and not as a
    // computed share.
    return k == 1.0f ? to : from + (to - from) * k;
}

Color along(Color from, Color to, float k) {
    if (k == 1.0f) return to;
    return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
            from.a + (to.a - from.a) * k};
}

// The steps run as the wait's own check, so that a tween keeps the place among the frame's waits that it
// took when it started: it lands before a wait of its length begun after it resumes.
Routine play(int64_t length_us, Ease ease, std::function<void(float)> apply, Tweens::Done on_complete) {
    const Clock& clock = current_engine().clock();
    const int64_t start_us = clock.scaled_us();
    // The check has a side effect: each call writes the tween's value. It captures by reference,
    // which holds because the coroutine keeps its parameters and locals alive while it is
    // suspended.
    co_await until([&] {
        const int64_t gone_us = clock.scaled_us() - start_us;
        if (gone_us >= length_us) {
            apply(1.0f);
            return true;
        }
        // The length is above zero here, since run handles the rest itself. With 300000 us, 75000
        // us gone is a share of 0.25, which out_quad turns into 0.4375. The division is done in
        // double before narrowing to float.
        apply(eased(ease, static_cast<float>(static_cast<double>(gone_us) / static_cast<double>(length_us))));
        return false;
    });
    if (on_complete) on_complete();
}

}  // namespace

RoutineHandle Tweens::run(double seconds, Ease ease, std::function<void(float)> apply, Done on_complete) {
    // Lengths are whole microseconds, so anything that rounds to zero, as well as a negative
    // length, lands at once.
    const int64_t length_us = std::llround(seconds * 1e6);
    if (length_us <= 0) {
        apply(1.0f);
        if (on_complete) on_complete();
        // No routine was started, so the handle is empty; the callback has already run by now.
        return {};
    }
    return start_routine(play(length_us, ease, std::move(apply), std::move(on_complete)));
}

RoutineHandle Tweens::move(Vec3 to, double seconds, Ease ease, Done on_complete) {
    GameObject& object = game_object();
    // The start is read once, here. Later changes to the position by other code are overwritten at
    // the next step, not added to.
    const Vec3 from = object.local_position();
    return run(
        seconds, ease, [&object, from, to](float k) { object.set_local_position(along(from, to, k)); },
        std::move(on_complete));
}

RoutineHandle Tweens::scale(Vec3 to, double seconds, Ease ease, Done on_complete) {
    GameObject& object = game_object();
    const Vec3 from = object.local_scale();
    return run(
        seconds, ease, [&object, from, to](float k) { object.set_local_scale(along(from, to, k)); },
        std::move(on_complete));
}

RoutineHandle Tweens::scale(float to, double seconds, Ease ease, Done on_complete) {
    return scale(Vec3{to, to, to}, seconds, ease, std::move(on_complete));
}

RoutineHandle Tweens::alpha(float to, double seconds, Ease ease, Done on_complete) {
    Graphic& shown = graphic();
    const float from = shown.color.a;
    // Only the alpha is written, so a colour change made elsewhere keeps its red, green and blue.
    // The graphic is held by reference and must exist for as long as the routine steps.
    return run(
        seconds, ease, [&shown, from, to](float k) { shown.color.a = along(from, to, k); },
        std::move(on_complete));
}

RoutineHandle Tweens::colour(Color to, double seconds, Ease ease, Done on_complete) {
    Graphic& shown = graphic();
    const Color from = shown.color;
    return run(
        seconds, ease, [&shown, from, to](float k) { shown.color = along(from, to, k); },
        std::move(on_complete));
}

Graphic& Tweens::graphic() const {
    auto* shown = game_object().get_component<Graphic>();
    if (!shown) throw std::logic_error("tween: object '" + game_object().name() + "' has no graphic");
    return *shown;
}

Tweens& tweens(GameObject& object) {
    // Reusing the one component keeps an object's tweens together, so that kill_all reaches those
    // started through here.
    if (auto* existing = object.get_component<Tweens>()) return *existing;
    return object.add_component<Tweens>();
}

}  // namespace engine
