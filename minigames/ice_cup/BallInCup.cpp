/*
 * Turns a cube's entry into a cup into a landing, in two strands that run side by side. The
 * trigger stores the cube, makes the next cup and raises moveCamera, which also shuts out a second
 * landing. The physics step then waits on timer and settles the camera, cube and swing, while
 * count_landing adds the score and ends both strands by removing the component.
 */
#include "minigames/ice_cup/BallInCup.h"

#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "minigames/ice_cup/CupMovement.h"
#include "minigames/ice_cup/IceJump.h"
#include "minigames/ice_cup/Vars.h"
#include "minigames/ice_cup/cup_platform.h"
#include "minigames/ice_cup/ice_rules.h"
#include "minigames/ice_cup/score_text.h"

void BallInCup::start() { mainCamera = engine::Engine::current().find("Main Camera"); }

void BallInCup::on_trigger_enter_2d(engine::Collider2D& other) {
    engine::GameObject& o = other.game_object();
    if (moveCamera || o.name().find("ball") == std::string::npos) return;
    auto* body = o.get_component<engine::Rigidbody2D>();
    // A cube still on its way up crosses this trigger too and must not count.
    if (!body || body->velocity.y > 0) return;
    ball_ = &o;
    float y = platform->local_position().y / ice_rules::canvas_per_unit;
    // A platform at 700 canvas units is at 7, so the next goes to 12 and the camera's target
    // becomes 12 - 5 = 7, this cup's own height.
    engine::GameObject& next = cup_platform::create(false, {0, y + ice_rules::cup_spacing});
    moveCamera = true;
    cameraMovePositonY = next.local_position().y / ice_rules::canvas_per_unit - ice_rules::cup_spacing;
    start_routine(count_landing());
    sound_script::PlayAudioClip(iceInGlass, iceInGlass.name(), "sound", 1.0f, false);
}

void BallInCup::on_physics_step_2d() {
    if (!moveCamera || !ball_) return;
    timer += engine::Engine::current().clock().delta_time();
    if (timer <= ice_rules::settle_after) return;
    engine::Vec3 at = mainCamera->local_position();
    float target = cameraMovePositonY * ice_rules::canvas_per_unit;
    // From 200 towards 700 the first step gives 255 and the second about 304, so the view slows as
    // it nears the cup.
    mainCamera->set_local_position({at.x, at.y + (target - at.y) * ice_rules::camera_follow, at.z});
    ball_->get_component<IceJump>()->rest_in(*cup);
    platform->get_component<CupMovement>()->set_enabled(true);
    Vars::canJump = true;
    // Added on each step until the component goes: about a dozen times a landing at 60 steps a
    // second.
    Vars::cupMovementSpeed += ice_rules::swing_speed_up;
}

engine::Routine BallInCup::count_landing() {
    // This wait has to outlast settle_after, because the settle steps run only in the 0.2 s
    // between the two.
    co_await engine::seconds(ice_rules::landing_counts_after);
    ++Vars::score;
    if (engine::GameObject* label = engine::Engine::current().find("scoreText"))
        label->get_component<engine::Text>()->text = score_text(Vars::score);
    game_object().destroy_component(*this);
}
