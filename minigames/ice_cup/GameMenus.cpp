/*
 * Switches between menu, round and result by turning three UI objects on and off, and moves the
 * world against the camera each frame. Leaving or restarting a round clears its cups and cube
 * first, and each new round goes through reset before its cups are made, so they start from score
 * 0 and the slowest swing.
 */
#include "minigames/ice_cup/GameMenus.h"

#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "minigames/frame/game_manager.h"
#include "minigames/ice_cup/BallInCup.h"
#include "minigames/ice_cup/Vars.h"
#include "minigames/ice_cup/cup_platform.h"
#include "minigames/ice_cup/score_text.h"

void GameMenus::late_update() {
    engine::Vec3 camera = mainCamera->local_position();
    // With the camera at 700 and the offset at -650 the world goes to -1350, so a cup at 700 shows
    // at -650. The camera is a child of the world, but its local position does not change when the
    // world moves.
    world->set_local_position({view_offset.x - camera.x, view_offset.y - camera.y, 0});
}

void GameMenus::play() {
    start_round();
    sound_script::PlayAudioClip(buttonSound, buttonSound.name(), "sound", 1.0f, false);
}

void GameMenus::start_round() {
    reset();
    // The menu goes as the game comes, so one press makes one cube and one pair of cups.
    menuUI->set_active(false);
    gameUI->set_active(true);
    cup_platform::create(true, {0, 2});
    cup_platform::create(false, {0, 7});
}

void GameMenus::reset() {
    mainCamera->set_local_position({0, 0, -10});
    Vars::cupMovementSpeed = 0;
    Vars::score = 0;
    Vars::canJump = true;
    scoreText->text = score_text(Vars::score);
}

void GameMenus::restart() {
    removeAllObjects();
    gameOverMenuUI->set_active(false);
    // The result panel's new game already clicked.
    start_round();
}

void GameMenus::exitToMainMenu() {
    removeAllObjects();
    reset();
    gameOverMenuUI->set_active(false);
    gameUI->set_active(false);
    menuUI->set_active(true);
    sound_script::PlayAudioClip(buttonSound, buttonSound.name(), "sound", 1.0f, false);
}

void GameMenus::removeAllObjects() {
    auto& engine = engine::Engine::current();
    for (engine::GameObject* o : world->children()) {
        // A jumping cube is a direct child of the world rather than of a cup, so it needs its own
        // tag here. The camera is a child too and has to stay for the next round.
        if (o->tag() == "platform" || o->tag() == "ball") engine.destroy(*o);
    }
}

void GameMenus::exitTheGame() { game_manager::exit_to_room(); }
