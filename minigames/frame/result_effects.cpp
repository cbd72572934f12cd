/*
 * Plays out a paid offer on the panel: count_up is a routine that writes the caller's float and
 * label as it goes, while ruby_rise creates an object and leaves its motion to Ruby_effect.
 */
#include "minigames/frame/result_effects.h"

#include <algorithm>
#include <string>

#include "core/Ruby_effect.h"
#include "core/SceneKit.h"
#include "core/grouped_digits.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace result_effects {

engine::Routine count_up(float& shown, float total, engine::Text* text, const engine::AudioClip* tick) {
    engine::Engine& engine = engine::Engine::current();
    float next_tick = shown + 1;
    // For a total of 115 the step is 5.75: counting from 50, the first tick comes past 51 and the
    // next past 56.75. Below a total of 20 the step is 1.
    const float tick_step = total < 20 ? 1.0f : total / 20;
    while (shown < total) {
        shown += engine.clock().delta_time() * total;
        // The last step can carry shown past total, so the label takes the smaller of the two.
        if (text) text->text = grouped_digits(static_cast<long long>(std::min(shown, total)));
        if (shown > next_tick) {
            if (tick) {
                if (engine::GameObject* playing = engine.find(tick->name())) engine.destroy(*playing);
                sound_script::PlayAudioClip(*tick, tick->name(), "sound", 1.0f, false);
            }
            next_tick += std::max(1.0f, tick_step);
        }
        co_await engine::seconds(0.01);
    }
    if (text) text->text = grouped_digits(static_cast<long long>(total));
    co_await engine::seconds(0.5);
}

void ruby_rise(engine::GameObject& layer, engine::Vec3 at, std::string_view atlas) {
    engine::GameObject& rise = engine::Engine::current().create_object("ruby_rise", &layer);
    rise.set_size({120, 120});
    rise.set_position(at);
    auto& effect = rise.add_component<Ruby_effect>();
    effect.img = &rise.add_component<engine::Image>();
    effect.img->sprite = scene_kit::art(std::string(atlas), "ruby", {120, 120});
    effect.img->raycast_target = false;
}

}  // namespace result_effects
