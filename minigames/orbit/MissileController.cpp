/*
 * Aims a missile once, in start, and then moves it along that unchanging direction each update
 * until it is destroyed. On a hit it resets the stored progress, sets the shared flags that
 * GameController and the figure read, and hides the figure.
 */
#include "minigames/orbit/MissileController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/three_d/BoxCollider3D.h"
#include "engine/three_d/MeshRenderer3D.h"
#include "engine/three_d/Transform3D.h"
#include "minigames/orbit/GameController.h"
#include "minigames/orbit/PlayerController.h"
#include "minigames/orbit/orbit_rules.h"

namespace {

// A lead of travel time between dir x 0.1 and dir x 1.8 seconds, whichever way the figure runs.
float lead(engine::Random& random) {
    // With dir -1 the products are -0.1 and -1.8, so min and max are needed to hand the draw its
    // bounds in ascending order.
    const float a = static_cast<float>(PlayerController::dir) * 0.1f,
                b = static_cast<float>(PlayerController::dir) * 1.8f;
    return random.range_float(std::min(a, b), std::max(a, b));
}

}  // namespace

void MissileController::start() {
    target = engine::Engine::current().find("Player");
    startingPosition = game_object().position();
    if (!target) return;
    // This is the same conversion from travel time to radians as in PlayerController::update;
    // changing one alone would shift the aim.
    const float k = orbit_rules::turn_rate(GameController::level) * std::numbers::pi_v<float>;
    engine::Random& random = engine::game_random();
    // Two separate draws mean the x and y leads usually differ, so the predicted point need not
    // lie on the circle.
    const float r1 = lead(random), r2 = lead(random);
    const float t = PlayerController::rotationBaseTime;
    positionPredictionX = PlayerController::orbitRadius * std::sin((t + r1) * k);
    positionPredictionY = PlayerController::orbitRadius * std::cos((t + r2) * k);
    const engine::Vec3 aim = target->position();
    moveDirection = {aim.x + positionPredictionX - startingPosition.x,
                     aim.y + positionPredictionY - startingPosition.y, aim.z - startingPosition.z};
}

void MissileController::update() {
    const engine::Vec3 d = moveDirection;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A near-zero direction has no usable heading, and the check keeps the division below from
    // producing a huge or undefined factor.
    if (length <= 1e-5f) return;
    const float step = orbit_rules::missile_step(GameController::level) / length;
    const engine::Vec3 at = game_object().position();
    game_object().set_position({at.x + d.x * step, at.y + d.y * step, at.z + d.z * step});
}

void MissileController::on_contact_enter_3d(engine::BoxCollider3D& other) {
    auto& engine = engine::Engine::current();
    if (GameController::isGameFinished) {
        engine.destroy(game_object());
        return;
    }
    const std::string& tag = other.game_object().tag();
    if (tag == "Coin") {
        engine.destroy(game_object(), 2);
    } else if (tag == "Player") {
        engine::log("Game Over...");
        engine::GameObject& fx = engine.instantiate(explosionFx, game_object().parent());
        fx.set_position(other.game_object().position());
        if (auto* turn = fx.get_component<engine::Transform3D>()) turn->rotation_y = 180;
        engine.prefs().set_entries(std::vector<engine::PrefEntry>{
            {"GameLevel", engine::PrefValue{1}}, {"TotalGatheredCoin", engine::PrefValue{0}}});
        // isGameFinished stops the figure and further shots, while isGameOver makes
        // GameController::update start the result routine.
        GameController::isGameFinished = true;
        GameController::isGameOver = true;
        if (auto* shown = other.game_object().get_component<engine::MeshRenderer3D>())
            shown->set_enabled(false);
        engine.destroy(game_object());
    }
}
