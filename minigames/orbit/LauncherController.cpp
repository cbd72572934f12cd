/*
 * Fires missiles by passing one flag between update and a timer routine: the routine raises
 * canCreateMissile after a delay, and update lowers it when it fires and starts the next wait. The
 * launcher's turning goes on in update regardless of that flag.
 */
#include "minigames/orbit/LauncherController.h"

#include "core/sound_script.h"
#include "engine/object/GameObject.h"
#include "engine/three_d/Transform3D.h"
#include "minigames/orbit/GameController.h"
#include "minigames/orbit/PlayerController.h"
#include "minigames/orbit/orbit_rules.h"

void LauncherController::start() {
    canCreateMissile = false;
    rotationZ = 0;
    start_routine(wait_interval());
}

engine::Routine LauncherController::wait_interval() {
    missileCreationDelay = orbit_rules::missile_interval(GameController::level, missileCreationBaseDelay);
    co_await engine::seconds(missileCreationDelay);
    canCreateMissile = true;
}

void LauncherController::update() {
    // The first wait runs from the launcher's start, so when the first tap comes later than that,
    // a missile leaves as soon as the run begins.
    if (canCreateMissile && GameController::isGameStarted && !GameController::isGameFinished) {
        canCreateMissile = false;
        engine::GameObject& made = engine::Engine::current().instantiate(missile, missile_parent);
        made.set_local_position(game_object().position());
        if (auto* turn = made.get_component<engine::Transform3D>()) turn->rotation_y = 180;
        sound_script::PlayAudioClip(shootSfx, shootSfx.name(), "sound", 1, false);
        start_routine(wait_interval());
    }
    const float level = static_cast<float>(GameController::level);
    rotationZ += -0.5f * (engine::delta_time() + static_cast<float>(PlayerController::dir)) * (1 + level / 5);
    game_object().set_local_rotation(rotationZ);
}
