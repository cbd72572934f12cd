#pragma once
// What the home room offers the layers that build on it (the shop and its pools, the ads, the account,
// the leaderboards, the mini-games): each registers one builder in HomeSceneExtensions, which the room's
// builder runs last with the parts they hang on.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
class Button;
}

// The atlas of the room's art, which the layers above draw their pieces of the room from too.
inline constexpr const char* room_atlas = "home";

struct HomeSceneParts {
    engine::Scene& scene;
    engine::GameObject& canvas;
    // The parent of the pooled effects over the room (tap bursts, leaves, hearts, coins), and of the
    // soap bubbles over the bathed pet.
    engine::GameObject& effect_group;
    engine::GameObject& play_area;
    // The parent of the falling leaves: its origin is the screen's top-left corner, which their places
    // are measured from.
    engine::GameObject& fall_group;
    // The bag's slots, each named by its index with an image and a count text. They carry no collider:
    // the bag lies over the room, and a treat is given to the pet under the pointer when it is let go.
    std::array<engine::GameObject*, 7> food_slots{};
    std::array<engine::GameObject*, 5> cash_slots{};
    // Buttons whose action belongs to the layer above: the shop, the coupon window, the rankings and
    // the friends; and the mission window, whose list the missions fill.
    engine::Button& shop_button;
    engine::Button& coupon_button;
    engine::Button& rank_button;
    engine::Button& friends_button;
    engine::GameObject& mission_list;
    // The hub's heads-up display: the labels and buttons a layer adds to the hub hang here, so that the
    // bath and the windows that cover the whole room cover them as they cover the hub's own.
    engine::GameObject& hud;
};

struct HomeSceneExtensions {
    using Builder = void (*)(HomeSceneParts&);
    static inline std::vector<Builder> builders;
    // Adds a layer's builder once, however often the layer asks (each asks whenever its scenes register).
    static void add(Builder builder) {
        if (std::find(builders.begin(), builders.end(), builder) == builders.end())
            builders.push_back(builder);
    }
};
