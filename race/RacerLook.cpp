/*
 * Loads a runner's pieces and puts their frames on its images. load picks the frame array and the
 * image of one piece by its kind, fills the array and shows the first frame; show then moves all
 * layers to the same frame number, so body and worn pieces stay in step.
 */
#include "race/RacerLook.h"

#include "core/PetFrame.h"
#include "engine/object/GameObject.h"
#include "engine/sprite/SpriteLibrary.h"
#include "engine/ui/Image.h"

namespace {

void show_frame(engine::Image* image, const engine::Sprite& frame) {
    if (!image) return;
    show_pet_frame(image, frame);
}

}  // namespace

// A worn layer with no image or no frame is skipped, not hidden; hiding is left to load and to the
// callers. `k` must be 0 to 3.
void RacerLook::show(size_t k) const {
    show_frame(body_img, body[k]);
    if (clothes_img && clothes[k]) show_frame(clothes_img, clothes[k]);
    if (neck_img && neck[k]) show_frame(neck_img, neck[k]);
    if (hat_img && hat[k]) show_frame(hat_img, hat[k]);
}

void RacerLook::load(const std::string& kind, int index, const std::string& skin_atlas,
                     const std::string& frame_prefix) {
    const bool skin = kind == "skin";
    // A reference, so the loop below writes into the look itself. A kind that is none of the first
    // three counts as "hat".
    std::array<engine::Sprite, 4>& frames = skin                ? body
                                            : kind == "clothes" ? clothes
                                            : kind == "neck"    ? neck
                                                                : hat;
    engine::Image* image = skin                ? body_img
                           : kind == "clothes" ? clothes_img
                           : kind == "neck"    ? neck_img
                                               : hat_img;
    // Index 0 is a real skin, so only worn pieces are cleared. The emptied frames make show skip
    // the layer from then on.
    if (!skin && index == 0) {
        frames = {};
        if (image) image->game_object().set_active(false);
        return;
    }
    // For "hat" and index 4 the atlas is "hat4".
    const std::string atlas = (skin ? skin_atlas : kind) + std::to_string(index);
    engine::SpriteLibrary& library = engine::SpriteLibrary::current();
    library.load_atlas(atlas);
    for (size_t k = 0; k < frames.size(); ++k)
        frames[k] = library.sprite(atlas, frame_prefix + std::to_string(k + 1));
    // Without an image the frames are still kept.
    if (!image) return;
    image->game_object().set_active(true);
    if (skin) image->color = {1, 1, 1, 1};
    show_frame(image, frames[0]);
}
