/*
 * Draws a pet by putting registry frames on the images of a figure. run turns a range of body
 * frames into steps, and frames wraps such a list into one awaitable run. Each index of that run
 * goes through show, which sets the overlays first and the body last. A null overlay image is
 * skipped in show and show_overlays, so a figure may lack a slot.
 */
#include "pets/PetFigure.h"

#include "core/PetFrame.h"
#include "engine/ui/Image.h"
#include "pets/PetArt.h"

std::vector<Step> run(int first, int last, std::initializer_list<int> overlays) {
    std::vector<Step> steps;
    // Listed overlays are used up one per frame, and after the last one the body frame's number
    // takes over: run(0, 2, {5}) gives overlays 5, 1, 2.
    auto listed = overlays.begin();
    for (int frame = first; frame <= last; ++frame) {
        steps.emplace_back(frame, listed != overlays.end() ? *listed++ : frame);
    }
    return steps;
}

void PetFigure::show_body(const engine::Sprite& sprite) const { show_pet_frame(body, sprite); }

void PetFigure::show(std::string_view body_array, std::string_view suffix, const Step& step) const {
    if (!suffix.empty()) {
        // The order here must match Step::overlay, since i indexes both.
        const std::array<std::pair<engine::Image*, std::string_view>, 3> slots{
            {{clothes, "clothes_"}, {neck, "neck_"}, {hat, "hat_"}}};
        for (size_t i = 0; i < slots.size(); ++i) {
            auto [image, slot] = slots[i];
            if (!image || step.overlay[i] < 0) continue;
            show_pet_frame(image, pet_frame(std::string(pet_prefix) + std::string(slot) + std::string(suffix),
                                            step.overlay[i]));
        }
    }
    show_body(pet_frame(body_array, step.body));
}

void PetFigure::show_overlays(std::string_view suffix, int frame) const {
    const std::array<std::pair<engine::Image*, std::string_view>, 3> slots{
        {{clothes, "clothes_"}, {neck, "neck_"}, {hat, "hat_"}}};
    for (auto [image, slot] : slots) {
        if (!image) continue;
        show_pet_frame(image,
                       pet_frame(std::string(pet_prefix) + std::string(slot) + std::string(suffix), frame));
    }
}

void PetFigure::show_worn() const { show_worn_layers({clothes, neck, hat}, pet_prefix == "dog_"); }

bool PetFigure::tint_by_cleanliness(float c) const {
    float g = c < 0.1f ? 0.8f : c < 0.25f ? 0.85f : c < 0.5f ? 0.9f : 1.0f;
    for (engine::Image* image : {clothes, neck, hat, body}) {
        if (image) image->color = {g, g, g, 1};
    }
    return c < 0.5f;
}

engine::StepRun PetFigure::frames(std::string_view body_array, std::string_view suffix,
                                  std::vector<Step> steps, double wait) const {
    const size_t count = steps.size();
    // The run owns copies of the figure and the steps, but the two names are only views, so their
    // text has to outlive it.
    return {count, [figure = *this, body_array, suffix, steps = std::move(steps), wait](size_t index) {
                figure.show(body_array, suffix, steps[index]);
                return engine::seconds(wait);
            }};
}
