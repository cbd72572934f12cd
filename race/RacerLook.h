#pragma once
// A runner's look: four racing frames each of its body and its worn clothes, neck and hat, and the
// images that show them. The player's comes from the sprite registry; the opponent's is loaded piece
// by piece, from what a peer relays or from the computer opponent's draws.
#include <array>
#include <string>

#include "engine/sprite/Sprite.h"

namespace engine {
class Image;
}

struct RacerLook {
    std::array<engine::Sprite, 4> body, clothes, neck, hat;
    engine::Image* body_img = nullptr;
    engine::Image* clothes_img = nullptr;
    engine::Image* neck_img = nullptr;
    engine::Image* hat_img = nullptr;

    // Shows frame `k` of every layer that has it.
    void show(size_t k) const;
    // Loads one piece ("skin", "clothes", "neck" or "hat") by its catalog index and shows its first
    // frame; a worn piece of index 0 is none, and its image hides. The skin's atlas is
    // `skin_atlas` and the index, a worn piece's the kind and the index; the frames are
    // `frame_prefix` and 1 to 4.
    void load(const std::string& kind, int index, const std::string& skin_atlas,
              const std::string& frame_prefix);
};
