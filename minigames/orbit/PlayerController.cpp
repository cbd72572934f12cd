/*
 * Moves the figure by adding signed time to rotationBaseTime and turning that into an angle, so a
 * reversal retraces the circle from the current point without a jump. Presses set the static
 * direction and run flags, which the launcher and missiles also read, and coin contacts change
 * GameController's counters.
 */
#include "minigames/orbit/PlayerController.h"

#include <cmath>
#include <numbers>

#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/three_d/BoxCollider3D.h"
#include "engine/three_d/MeshRenderer3D.h"
#include "engine/three_d/Transform3D.h"
#include "minigames/orbit/GameController.h"
#include "minigames/orbit/orbit_rules.h"

void PlayerController::awake() {
    rotationBaseTime = 0;
    dir = 1;
    canMove = false;
    canTap = true;
}

void PlayerController::start() {
    auto& prefs = engine::Engine::current().prefs();
    // Level 1 draws an image number and stores it; later levels read it back, so the look survives
    // the restart between levels.
    if (GameController::level == 1) {
        playerImageId = engine::game_random().range_int(0, 1);
        prefs.set_int("PlayerImageId", playerImageId);
    } else {
        playerImageId = prefs.get_int("PlayerImageId");
    }
    const int images = static_cast<int>(availablePlayerImage.size());
    if (auto* renderer = get_component<engine::MeshRenderer3D>(); renderer && images > 0) {
        renderer->sprite =
            availablePlayerImage[static_cast<size_t>(orbit_rules::bounded_image(playerImageId, images))];
    }
}

void PlayerController::press() {
    if (GameController::isGameFinished) return;
    // canMove separates the first press, which only starts the run, from later ones, which flip
    // dir. Either way canTap stays down until the routine reopens it.
    if (!canMove && canTap) {
        canMove = true;
        canTap = false;
        GameController::isGameStarted = true;
        start_routine(tap_again_later());
    } else if (canMove && canTap) {
        canTap = false;
        dir = -dir;
        start_routine(tap_again_later());
    }
}

engine::Routine PlayerController::tap_again_later() {
    co_await engine::seconds(0.05);
    canTap = true;
}

void PlayerController::update() {
    if (GameController::isGameFinished) return;
    if (engine::Engine::current().input().key_down("Space")) press();
    if (!canMove) return;
    rotationBaseTime += engine::delta_time() * static_cast<float>(dir);
    const float A =
        rotationBaseTime * orbit_rules::turn_rate(GameController::level) * std::numbers::pi_v<float>;
    const engine::Vec3 at = game_object().local_position();
    // Angle zero is the top because x takes the sine and y the cosine: A = pi/2 gives x = 2.75 and
    // y = 0, the right-hand side.
    game_object().set_local_position({orbitRadius * std::sin(A), orbitRadius * std::cos(A), at.z});
    const float degrees = A * 180.0f / std::numbers::pi_v<float>;
    if (auto* turn = get_component<engine::Transform3D>()) turn->rotation_y = dir == 1 ? 180.0f : 0.0f;
    game_object().set_local_rotation(dir == 1 ? degrees : -degrees);
}

void PlayerController::on_contact_enter_3d(engine::BoxCollider3D& other) {
    if (other.game_object().tag() != "Coin") return;
    // Reaching zero here makes GameController::update clear the level, unless the game is already
    // over.
    --GameController::remainingCoins;
    ++GameController::totalGatheredCoin;
    sound_script::PlayAudioClip(eatCoin, eatCoin.name(), "sound", 1, false);
    engine::Engine::current().destroy(other.game_object());
}
