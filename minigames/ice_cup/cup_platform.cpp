/*
 * Assembles a platform from nested objects: the platform carries the movement, the cup under it
 * the solid walls, and the cup's children the landing trigger, the front picture and, in the first
 * cup, the cube. Other components find these parts by name, tag or pointer, so the names and the
 * nesting are part of the contract.
 */
#include "minigames/ice_cup/cup_platform.h"

#include <string>

#include "core/SceneKit.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "minigames/ice_cup/BallInCup.h"
#include "minigames/ice_cup/CupMovement.h"
#include "minigames/ice_cup/CupRandomXPosition.h"
#include "minigames/ice_cup/IceJump.h"
#include "minigames/ice_cup/ice_rules.h"

namespace cup_platform {

namespace {

// The template's layout, in canvas units.
constexpr const char* ice_atlas = "ice_cup";
const engine::Vec2 platform_size{200, 200};
const engine::Vec2 cup_size{180, 170};
const engine::Vec2 bottom_size{180, 20};
// The bottom spans -85 to -65, level with the lower edge of a cup that reaches from -85 to 85.
const engine::Vec2 bottom_at{0, -75};
const engine::Vec2 wall_size{16, 170};
// Walls 16 wide centred at 82 end flush with the cup's sides at 90 and leave 148 between them,
// room for a cube 76 across.
constexpr float wall_x = 82;
// The trigger spans -70 to -20 in height, so a cube's lower edge is 105 below the rim before it
// touches; a cube that only clips the rim is no landing.
const engine::Vec2 landing_at{0, -45};
const engine::Vec2 landing_size{120, 50};
const engine::Vec2 ball_at{0, -38};
const engine::Vec2 ball_size{80, 80};
constexpr float ball_radius = 38;

engine::Image& picture(engine::GameObject& o, const std::string& sprite, engine::Vec2 size) {
    o.set_size(size);
    auto& image = o.add_component<engine::Image>(scene_kit::art(ice_atlas, sprite, size));
    // The pictures take no pointer hits; a jump reads the tap straight from the input.
    image.raycast_target = false;
    return image;
}

// Makes the cube in its resting state, the same one rest_in restores: kinematic, with its collider
// off, so it rides along with the cup until the first jump.
void make_ball(engine::Engine& engine, engine::GameObject& cup) {
    engine::GameObject& ball = engine.create_object("ball", &cup);
    ball.set_tag("ball");
    ball.set_local_position({ball_at.x, ball_at.y, 0});
    picture(ball, "ice_cube", ball_size);
    auto& body = ball.add_component<engine::Rigidbody2D>();
    body.body_type = engine::BodyType2D::kinematic;
    body.mass = ice_rules::cube_mass;
    auto& collider = ball.add_component<engine::CircleCollider2D>(ball_radius);
    collider.set_enabled(false);
    auto& jump = ball.add_component<IceJump>();
    jump.ballRigidbody = &body;
    jump.circleCollider = &collider;
    jump.jumpSound = scene_kit::sound("jump");
    // The landing trigger is child 0 and the front was child 1, so the cube slips in between and
    // is drawn behind the glass front.
    ball.set_sibling_index(1);
}

}  // namespace

// The world must be set before the first call. Cup units become canvas units here: a height of 7
// puts the platform at 700.
engine::GameObject& create(bool with_ball, engine::Vec2 at) {
    auto& engine = engine::Engine::current();
    const std::string n = std::to_string(made++);
    engine::GameObject& platform =
        engine.create_object(with_ball ? "cupPlatformWithBall_" + n : "cupPlatform_" + n, world);
    platform.set_tag("platform");
    platform.set_size(platform_size);
    platform.set_local_position({at.x * ice_rules::canvas_per_unit, at.y * ice_rules::canvas_per_unit, 0});
    platform.add_component<engine::Rigidbody2D>().body_type = engine::BodyType2D::kinematic;
    // An empty cup stands still until BallInCup switches this on after a landing.
    platform.add_component<CupMovement>().set_enabled(with_ball);

    // RemoveOldObjects looks for the "cup_" prefix and destroys the parent, so the cup has to stay
    // a direct child of its platform.
    engine::GameObject& cup = engine.create_object("cup_" + n, &platform);
    engine::Image& look = picture(cup, "cup_2", cup_size);
    cup.add_component<engine::BoxCollider2D>(bottom_size, bottom_at);
    cup.add_component<engine::BoxCollider2D>(wall_size, engine::Vec2{-wall_x, 0});
    cup.add_component<engine::BoxCollider2D>(wall_size, engine::Vec2{wall_x, 0});

    // As a child of the cup the trigger moves and shrinks with it.
    engine::GameObject& landing = engine.create_object("landing_" + n, &cup);
    landing.set_local_position({landing_at.x, landing_at.y, 0});
    landing.set_size(landing_size);
    landing.add_component<engine::BoxCollider2D>().is_trigger = true;
    engine::GameObject& front = engine.create_object("cup_front_" + n, &cup);
    picture(front, "cup_front", cup_size);

    // The first cup holds the cube from the start; every later one counts the cube that drops in.
    if (with_ball) {
        // This cup gets no BallInCup, so a cube that drops back into it scores nothing and waits
        // for its own timer to jump again.
        make_ball(engine, cup);
        return platform;
    }
    auto& landed = landing.add_component<BallInCup>();
    landed.platform = &platform;
    landed.cup = &cup;
    landed.iceInGlass = scene_kit::sound("ice_in_glass");
    // Sits on the platform, since it moves the object it belongs to, and gets the cup and its
    // picture to scale and redraw.
    auto& place = platform.add_component<CupRandomXPosition>();
    place.cup = &cup;
    place.img = &look;
    // The order matters: cup_look returns the position in this array, and 2 is the look it picks
    // most.
    place.sp = {scene_kit::art(ice_atlas, "cup_0", cup_size), scene_kit::art(ice_atlas, "cup_1", cup_size),
                scene_kit::art(ice_atlas, "cup_2", cup_size)};
    return platform;
}

}  // namespace cup_platform
