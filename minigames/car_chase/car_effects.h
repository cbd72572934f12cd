#pragma once
// The car chase's effects and props: explosions, clouds, the signs of stars and pick-ups, and the camera
// that follows the car (it moves the field under the screen so that the car stays in the middle).
#include <array>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class GameObject;
}

enum class ObjectDestroyed : int32_t { car = 0, enemyCar = 1 };

class P_ExplosionController : public engine::Component {
  public:
    // The clips every explosion plays, set by the scene.
    static inline engine::AudioClip enemyExplosionSound, carExplosionSound;
    static constexpr double shown_seconds = 4.5;

    // An explosion of that kind from the pool at a point of the field.
    static void explode_at(engine::Vec2 at, ObjectDestroyed kind);
    void BasicSettings(ObjectDestroyed kind);

  private:
    engine::Routine burst();
};

// A cloud takes one of the four cloud pictures when it first starts (and keeps it when it is reused),
// and hides itself once the car is far enough away to need it elsewhere.
class P_CloudController : public engine::Component {
  public:
    static inline std::array<engine::Sprite, 4> cloud_sprites;

    void start() override;
    void update() override;
};

class P_CameraFollow : public engine::Component {
  public:
    static inline P_CameraFollow* instance = nullptr;

    // The car; the field (this object) is moved so that it shows at the screen's middle.
    engine::GameObject* Target = nullptr;

    void awake() override;
    void late_update() override;
    void on_destroy() override;
};
