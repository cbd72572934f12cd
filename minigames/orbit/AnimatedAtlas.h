#pragma once
// AnimatedAtlas: plays a sprite sheet of tileX x tileY tiles (row 0 at the top, each row from the left)
// on its object's mesh renderer: framesPerSecond tiles a second of scaled time from its start, showing
// one tile of the sheet at a time on the renderer's quad. The object goes when the last tile shows.
#include "engine/object/Component.h"

namespace engine {
class MeshRenderer3D;
}

class AnimatedAtlas : public engine::Component {
  public:
    int tileX = 1;
    int tileY = 1;
    float framesPerSecond = 16;

    void start() override;
    void update() override;

  private:
    void show(int tile);

    engine::MeshRenderer3D* renderer_ = nullptr;
    double startTime = 0;
};
