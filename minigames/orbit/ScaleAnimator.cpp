/*
 * Scales an object up and back in a routine that update launches whenever animationFlag is set.
 * The flag is lowered before the launch and raised again at the end of a pulse, which keeps pulses
 * from overlapping.
 */
#include "minigames/orbit/ScaleAnimator.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace {

float smooth_step(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Halfway, t = 0.5 gives 3 x 0.25 - 2 x 0.125 = 0.5; the slope is zero at both ends, so the
    // pulse eases in and out.
    return from + (to - from) * (3 * t * t - 2 * t * t * t);
}

}  // namespace

void ScaleAnimator::start() {
    const engine::Vec3 s = game_object().local_scale();
    start_scale_ = {s.x, s.y};
    end_scale_ = start_scale_ * intensity;
    animationFlag = true;
    stopAnimation = false;
}

void ScaleAnimator::update() {
    if (!animationFlag || stopAnimation) return;
    animationFlag = false;
    start_routine(pulse());
}

void ScaleAnimator::set_scale(float x, float y) {
    game_object().set_local_scale({x, y, game_object().local_scale().z});
}

engine::Routine ScaleAnimator::pulse() {
    co_await engine::seconds(0.1);
    for (float t = 0; t <= 1;) {
        // t may pass 1 in the last round; the clamp in smooth_step keeps the scale from
        // overshooting.
        t += engine::delta_time() * 2.5f * animSpeed;
        set_scale(smooth_step(start_scale_.x, end_scale_.x, t), smooth_step(start_scale_.y, end_scale_.y, t));
        co_await engine::next_frame();
    }
    if (game_object().local_scale().x >= end_scale_.x) {
        for (float r = 0; r <= 1;) {
            r += 2 * engine::delta_time() * animSpeed;
            set_scale(smooth_step(end_scale_.x, start_scale_.x, r),
                      smooth_step(end_scale_.y, start_scale_.y, r));
            co_await engine::next_frame();
        }
    }
    if (game_object().local_scale().x <= start_scale_.x) {
        co_await engine::seconds(0.01);
        animationFlag = true;
        if (runOnce) stopAnimation = true;
    }
}
