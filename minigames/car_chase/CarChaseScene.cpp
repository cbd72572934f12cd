// The car chase's scene: what it shows, where, and which of its objects the game drives.
#include "minigames/car_chase/CarChaseScene.h"

#include <string>

#include "core/SceneKit.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/car_chase/CarController.h"
#include "minigames/car_chase/EnemyController.h"
#include "minigames/car_chase/GameManager.h"
#include "minigames/car_chase/P_GuiManager.h"
#include "minigames/car_chase/P_ObjectPooling.h"
#include "minigames/car_chase/car_effects.h"
#include "minigames/car_chase/car_rules.h"
#include "minigames/car_chase/car_spawners.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/joystick/joystick.h"
#include "minigames/play_windows/play_windows.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using play_windows_kit::words;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// Layout ---------------------------------------------------------------------------------------------

constexpr const char* atlas = "car_chase";
// In this scene only the play button takes its picture from this atlas.
constexpr const char* hud_atlas = "game_ui";

// The field's pieces, in field units (car_rules::pixels_per_unit pixels each).
const Vec2 car_size{0.8f, 1.4f};
// Half the car's width of 0.8, so the nose and tail, 0.7 from the middle, reach past the trigger
// and may overlap a chaser without a hit.
constexpr float car_radius = 0.4f;
const Vec2 shield_size{1.9f, 1.9f};
// Must stay larger than the car's radius so that a chaser meets the shield first: they touch at
// 0.95 + 0.38 = 1.33 units between centres, while the car itself is touched at 0.4 + 0.38 = 0.78.
constexpr float shield_radius = 0.95f;
const Vec2 chaser_size{1.4f, 0.8f};
constexpr float chaser_radius = 0.38f;
const Vec2 cloud_size{2.4f, 1.4f};
const Vec2 pickup_size{0.8f, 0.8f};
constexpr float pickup_radius = 0.4f;
const Vec2 explosion_size{1.8f, 1.8f};

// The chase's pace: a car a little quicker than the code's defaults and chasers a little slower and
// wider in their turns, so that a player who steers can stay ahead for a while.
constexpr float car_speed = 3.5f;
constexpr float chaser_speed = 3.8f;
constexpr float chaser_turn = 140;

const Place star_icon_place{{-420, 840}, {90, 90}};
// The box spans x -365 to -205 and the icon ends at -375, which leaves a gap of 10 between them.
const Place stars_place{{-285, 840}, {160, 90}};
const Place score_place{{200, 840}, {500, 110}};
const Place menu_card_place{{0, 80}, {860, 900}};
// The title, text and button are placed relative to the card: they cover y 260 to 380, -100 to 220
// and -355 to -205, so a taller text box soon meets its neighbours.
const Place title_place{{0, 320}, {760, 120}};
const Place how_place{{0, 60}, {760, 320}};
const Place play_place{{0, -280}, {420, 150}};
// Above the banner the frame moves to the screen's bottom edge.
const Place stick_place{{0, -615}, {330, 330}};
const Place knob_place{{0, 0}, {150, 150}};
// The time survived sits between the video offer and the buttons, clear of the panel's score box.
const Place time_title_place{{-120, -318}, {220, 44}};
// Title and number share one row: the title ends at x -10 and the number's box begins at 0.
const Place time_place{{110, -318}, {220, 44}};

// A pooled field piece: a picture, a tag and a round trigger.
void piece(GameObject& o, const char* sprite, Vec2 size, const char* tag, float radius) {
    o.set_size(size);
    o.set_tag(tag);
    // Field pictures take no pointer input, so a piece passing under a finger can't catch a touch
    // meant for the stick.
    o.add_component<engine::Image>(scene_kit::art(atlas, sprite, size)).raycast_target = false;
    // A radius of 0 leaves the collider out, as for clouds and explosions, which then take no part
    // in contacts.
    if (radius > 0) o.add_component<engine::CircleCollider2D>(radius).is_trigger = true;
}

// The builder holds a reference to the stick, not a copy, so the stick has to outlive every use of
// this template.
engine::Prefab car_template(joystick& stick) {
    return {"player_car", [&stick](GameObject& o) {
                piece(o, "car", car_size, "Player", car_radius);
                auto& car = o.add_component<CarController>();
                car.moveSpeed = car_speed;
                car.auto_sound = scene_kit::sound("car");
                car.pickup_sound = scene_kit::sound("star");
                car.stick = &stick;
                car.angle = 0;
                // Applies the starting angle at once, turning the picture to 0 - 90 = -90 degrees,
                // so that the car already faces +x before its first update.
                car.Movement();
                GameObject& shield = engine::Engine::current().create_object("shield", &o);
                piece(shield, "shield", shield_size, "Shield", shield_radius);
                shield.add_component<CarShield>();
                // The shield stays a hidden child until a shield pick-up activates it. CarShield
                // relies on the car being its parent to find where to explode a chaser.
                shield.set_active(false);
                car.shieldChildObj = &shield;
            }};
}

// The name serves as both object name and sprite name. Only the pointer is captured, so pass a
// string literal or other text that outlives the template.
engine::Prefab chaser_template(const char* name) {
    return {name, [name](GameObject& o) {
                piece(o, name, chaser_size, "Enemy", chaser_radius);
                auto& chaser = o.add_component<EnemyController>();
                chaser.speed = chaser_speed;
                chaser.rotatingSpeed = chaser_turn;
            }};
}

// These pieces carry no behaviour of their own: CarController chooses the effect by tag, so a tag
// here must match one it compares with, or the pick-up does nothing.
engine::Prefab plain_template(const char* name, const char* tag) {
    return {name, [name, tag](GameObject& o) { piece(o, name, pickup_size, tag, pickup_radius); }};
}

engine::Prefab cloud_template(const char* name) {
    return {name, [](GameObject& o) {
                piece(o, "cloud_0", cloud_size, "Untagged", 0);
                o.add_component<P_CloudController>();
            }};
}

engine::Prefab explosion_template() {
    return {"explosion", [](GameObject& o) {
                piece(o, "explosion", explosion_size, "Untagged", 0);
                o.add_component<P_ExplosionController>();
            }};
}

}  // namespace

void build_car_chase_scene(engine::Scene& scene) {
    Kit kit(scene, atlas);
    Kit hud(scene, hud_atlas);
    GameObject& canvas = kit.canvas(palette::mint);
    kit.picture("ground", &canvas, scene_kit::full_screen);

    // Made without a parent, apart from the canvas, because the first manager is kept when this
    // scene goes.
    kit.object("GameManager", nullptr).add_component<GameManager>();
    // The sounds and cloud pictures are static members shared by all pieces of a type, so they are
    // set once here instead of in each template.
    EnemyController::enemyCarSound = scene_kit::sound("car");
    P_ExplosionController::enemyExplosionSound = scene_kit::sound("pop");
    P_ExplosionController::carExplosionSound = scene_kit::sound("boom");
    P_CloudController::cloud_sprites = kit.frames<4>("cloud", cloud_size);

    // The field moves under the screen so that the car stays in its middle.
    GameObject& field = kit.object("field", &canvas, {{0, 0}, {0, 0}});
    // Sizes, speeds and positions below the field are in field units; this scale turns them into
    // pixels, so a car 0.8 units wide covers 0.8 * pixels_per_unit.
    field.set_local_scale(car_rules::pixels_per_unit);
    field.add_component<P_CameraFollow>();
    auto& pool = kit.object("P_ObjectPooling", &field).add_component<P_ObjectPooling>();
    pool.missiles = {chaser_template("police"), chaser_template("truck")};
    pool.clouds = {cloud_template("cloud_a"), cloud_template("cloud_b")};
    pool.point = plain_template("star", "Score");
    pool.speedPickUp = plain_template("speedPickUp", "SpeedPickUp");
    pool.shieldPickUp = plain_template("shieldPickUp", "ShieldPickUp");
    pool.explosion = explosion_template();
    kit.object("P_Spawner", &field).add_component<P_Spawner>();
    auto& spawner = kit.object("CarSpawner", &field).add_component<CarSpawner>();
    spawner.field = &field;

    auto& gui = kit.object("P_GuiManager", &canvas).add_component<P_GuiManager>();
    gui.spawner = &spawner;
    gui.button_sound = scene_kit::sound("click");
    gui.coin_sound = scene_kit::sound("coin");

    gui.gameMenu = &kit.object("gameMenu", &canvas, scene_kit::full_screen, false);
    kit.picture("star_icon", gui.gameMenu, star_icon_place, "star");
    gui.starCountText = &kit.text("starCountText", gui.gameMenu, stars_place, "0", 64);
    // Left alignment keeps the count beside the icon however many digits it has.
    gui.starCountText->alignment = engine::TextAlign::middle_left;
    gui.timeText = &kit.text("timeText", gui.gameMenu, score_place, "0", 96);

    engine::Image& stick_base = kit.picture("joystick", &canvas, stick_place, "stick_base", false);
    // The base has to receive touches, since the joystick component sits on it.
    stick_base.raycast_target = true;
    auto& stick = stick_base.game_object().add_component<joystick>();
    stick.arrow_keys = true;
    stick.joystickImg =
        &kit.picture("joystick_knob", &stick_base.game_object(), knob_place, "stick_knob").game_object();
    gui.joystick = &stick_base.game_object();
    // The car template can only be made now, as it needs the stick built just above.
    spawner.cars = {car_template(stick)};

    gui.menuPanel = &kit.cover("menuPanel", &canvas, scene_kit::full_screen, palette::clear).game_object();
    GameObject& card = kit.picture("menu_card", gui.menuPanel, menu_card_place, "menu_card").game_object();
    kit.text("menu_title", &card, title_place, words("자동차 추격전", "カーチェイス", "Car Chase"), 76);
    kit.text("menu_how", &card, how_place,
             words("스틱으로 자동차를 몰아\n쫓아오는 차를 피하고\n별을 모으세요!",
                   "スティックで車を運転して\n追ってくる車をよけ\n星を集めよう！",
                   "Steer with the stick,\ndodge the chasers\nand collect the stars!"),
             46);
    // The handler refers to gui itself, so the component must live as long as the button can be
    // pressed.
    hud.art_button(
        "playBtn", &card, play_place, [&gui](GameObject&) { gui.PlayBtn(); },
        words("시작", "スタート", "Play"), "button");

    gui.result = minigame_frame::build_frame(kit, canvas);
    // The card is found as the parent of the frame's score text. If that text moves to another
    // parent, the two time texts below follow it there.
    GameObject& result_card = *gui.result.score->game_object().parent();
    kit.text("time_title", &result_card, time_title_place, words("버틴 시간", "時間", "Seconds"), 32);
    gui.gameOverTimePoints = &kit.text("gameOverTimePoints", &result_card, time_place, "0", 36);
}
