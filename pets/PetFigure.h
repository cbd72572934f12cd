#pragma once
// A pet as it is drawn: a body image with the three worn overlays (clothes, neck, hat) over it. A frame
// step sets the overlays from the registry's overlay arrays, then the body, each image at its sprite's
// native size. The room's pets, the petting window's two close-ups and the teaser-rod figure are each
// one figure.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/StepRun.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class Image;
}

// One frame step: a body frame and the overlay frame of each slot (clothes, neck, hat); a negative
// overlay frame leaves that overlay as it is.
struct Step {
    static constexpr int keep = -1;
    int body;
    std::array<int, 3> overlay;
    Step(int body_frame, int overlay_frame)
        : body(body_frame), overlay{overlay_frame, overlay_frame, overlay_frame} {}
    Step(int body_frame, std::array<int, 3> overlays) : body(body_frame), overlay(overlays) {}
};

// Body frames first to last; overlay frames as listed, or the body frame's own number when none are.
std::vector<Step> run(int first, int last, std::initializer_list<int> overlays = {});

struct PetFigure {
    engine::Image* body = nullptr;
    engine::Image* clothes = nullptr;
    engine::Image* neck = nullptr;
    engine::Image* hat = nullptr;
    std::string_view pet_prefix;  // "dog_" or "cat_"

    // Body frame from `body_array`, overlays from pet_prefix + slot + "_" + suffix ("dog_clothes_sitdown");
    // an empty suffix leaves the overlays as they are.
    void show(std::string_view body_array, std::string_view suffix, const Step& step) const;
    void show_body(const engine::Sprite& sprite) const;
    // The grey of dirt over the overlays and the body, by the pet's cleanliness: 0.8 below 0.1, 0.85 below
    // 0.25, 0.9 below 0.5, none from 0.5 on. Returns whether the dirt effect shows (below 0.5).
    bool tint_by_cleanliness(float cleanliness) const;
    // Shows the overlay of each slot the pet wears an item in and hides the others.
    void show_worn() const;
    // Sets each overlay image's sprite without touching the body.
    void show_overlays(std::string_view suffix, int frame) const;
    // The steps shown one after another with `wait` seconds after each, awaited as one by the sequence
    // that plays them:
    //     co_await figure.frames("dog_eat_sprite", "eating", run(0, 2), 0.2);
    // Stopping that sequence stops the run between any two frames. The array names are the sets'
    // literals, which outlive every sequence.
    engine::StepRun frames(std::string_view body_array, std::string_view suffix, std::vector<Step> steps,
                           double wait) const;
};
