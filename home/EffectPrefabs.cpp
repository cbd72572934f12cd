/*
 * Builds the templates of the room's effects: each function returns a name and a builder that
 * gives one new object its picture and the component that runs it. Shared helpers set what the
 * effects have in common: a picture that lets the pointer through and, for the flying ones, a
 * sound and a target given by name. Where an object appears is not decided here.
 */
#include "home/EffectPrefabs.h"

#include <string>

#include "core/SceneKit.h"
#include "core/drag.h"
#include "core/fall_sc.h"
#include "core/go_to_coin.h"
#include "core/touch.h"
#include "core/touch_heart.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "home/HomeSceneParts.h"
#include "home/bubble.h"

namespace effect_prefabs {

namespace {

engine::Image& picture(engine::GameObject& o, const std::string& sprite, engine::Vec2 size) {
    o.set_size(size);
    auto& image = o.add_component<engine::Image>(scene_kit::art(room_atlas, sprite, size));
    // Effects lie over the room, so a picture that took the pointer would catch taps meant for
    // what is beneath it.
    image.raycast_target = false;
    return image;
}

void flying(engine::GameObject& o, const std::string& sprite, const char* target) {
    picture(o, sprite, {60, 60});
    auto& flight = o.add_component<go_to_coin>();
    flight.taget_name = target;
    flight.coin_sound = scene_kit::sound("reward");
}

}  // namespace

engine::Prefab touch() {
    return {"touch", [](engine::GameObject& o) {
                picture(o, "touch_2", {120, 120});
                // The leading :: picks the component; inside this namespace the bare name is the
                // function itself.
                auto& burst = o.add_component<::touch>();
                // Frames are named by their index from 0, so the atlas needs one for each place in
                // effect_sp.
                for (size_t i = 0; i < burst.effect_sp.size(); ++i) {
                    burst.effect_sp[i] = scene_kit::art(room_atlas, "touch_" + std::to_string(i), {120, 120});
                }
            }};
}

engine::Prefab heart() {
    return {"heart", [](engine::GameObject& o) { flying(o, "heart", "level_heart"); }};
}

engine::Prefab touch_heart() {
    return {"touch_heart", [](engine::GameObject& o) {
                picture(o, "heart", {30, 30});
                o.add_component<::touch_heart>();
            }};
}

engine::Prefab drag() {
    return {"drag", [](engine::GameObject& o) {
                picture(o, "sparkle", {60, 60});
                o.add_component<::drag>();
            }};
}

engine::Prefab fall() {
    return {"fall", [](engine::GameObject& o) {
                picture(o, "leaf_0", {50, 50});
                auto& leaf = o.add_component<fall_sc>();
                for (size_t i = 0; i < leaf.falling_sp.size(); ++i) {
                    leaf.falling_sp[i] = scene_kit::art(room_atlas, "leaf_" + std::to_string(i), {50, 50});
                }
            }};
}

engine::Prefab coin() {
    return {"coin", [](engine::GameObject& o) { flying(o, "coin_icon", "coin_txt"); }};
}

engine::Prefab bubble() {
    return {"bubble", [](engine::GameObject& o) {
                o.set_tag("bubble");
                picture(o, "bubble_0", {30, 30});
                // As a trigger it reports overlaps without pushing other bodies.
                o.add_component<engine::BoxCollider2D>().is_trigger = true;
                o.add_component<::bubble>();
            }};
}

}  // namespace effect_prefabs
