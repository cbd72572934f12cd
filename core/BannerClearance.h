#pragma once
// BannerClearance: keeps a game scene whole above the banner its frame moves to the screen's bottom.
// The game scenes lay themselves out above a banner of default_banner_height; where the ads give a
// taller one, everything standing on the scene's canvas shrinks toward the screen's top edge until its
// bottom clears the real banner, as the room moves its display down by a top banner's real height. The
// scene's ground (what covers the whole screen) stays as it is, under the banner too.
#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

namespace scene_kit {

inline constexpr float default_banner_height = 160;

class BannerClearance : public engine::Component {
  public:
    // Follows the banner's height as the ads report it, once a frame.
    void update() override;

  private:
    // The shrink now applied to what stands on the canvas.
    float applied_ = 1;
};

// Gives the canvas `object` stands on a BannerClearance, unless it has one.
void keep_clear_of_bottom_banner(engine::GameObject& object);

}  // namespace scene_kit
