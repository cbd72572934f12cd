#pragma once
// PlayerController: the orbit game's figure. The first press starts it clockwise from the top of the
// orbit; each later press reverses it, a press within 0.05 s of the one before being ignored. It faces
// along its way, and takes every coin it touches.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/input/PointerHandlers.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"
#include "engine/three_d/ContactHandler3D.h"

class PlayerController : public engine::Component, public engine::ContactHandler3D {
  public:
    static inline float orbitRadius = 2.75f;
    static inline float rotationSpeed = 0.5f;
    static inline int dir = 1;
    static inline bool canMove = false;
    static inline bool canTap = true;
    static inline float rotationBaseTime = 0;

    std::vector<engine::Sprite> availablePlayerImage;
    int playerImageId = 0;
    engine::AudioClip eatCoin;

    // A press of the primary pointer (the tap area, or Space).
    void press();

    void awake() override;
    void start() override;
    void update() override;
    void on_contact_enter_3d(engine::BoxCollider3D& other) override;

  private:
    engine::Routine tap_again_later();
};

// The orbit game's tap area: every press goes to the figure.
class OrbitTapArea : public engine::Component, public engine::PointerDownHandler {
  public:
    PlayerController* figure = nullptr;
    void on_pointer_down(engine::PointerEventData&) override {
        if (figure) figure->press();
    }
};
