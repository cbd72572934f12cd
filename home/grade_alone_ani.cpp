/*
 * Plays a sparkle of random size that waits, fades and hides itself, started by an alpha of
 * exactly 1.
 */
#include "home/grade_alone_ani.h"

#include "core/logo.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

void grade_alone_ani::update() {
    auto* image = get_component<engine::Image>();
    if (!image || image->color.a != 1.0f) return;
    // Dropping below 1 at once keeps the next frame from starting a second fade.
    image->color = {1, 1, 1, 0.9f};
    ani = start_routine(fade());
}

engine::Routine grade_alone_ani::fade() {
    // With effects off the image stays at 0.9, so update does not try again until alpha is set
    // back to 1.
    if (!logo::effect) co_return;
    auto* image = get_component<engine::Image>();
    engine::Random& random = engine::effect_random();
    float s = random.range_float(0.3f, 1.2f);
    game_object().set_local_scale({s, s, 1});
    if (image) image->set_native_size();
    co_await engine::seconds(random.range_float(0.1f, 0.5f));
    // Effects turned off in the middle leave it no further step.
    co_await engine::cancel_when([] { return !logo::effect; }, fading(image));
    ani = {};
    game_object().set_active(false);
}

engine::Routine grade_alone_ani::fading(engine::Image* image) {
    while (image && image->color.a > 0) {
        image->color = {1, 1, 1, image->color.a - 0.1f};
        co_await engine::seconds(0.1);
    }
}
