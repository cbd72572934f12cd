// The poo dodge scene: the yard under the open sky, the dog on the lawn, the score and the live coins at
// the top, the help and pause windows, and the result frame's game-over panel. The falling items live in
// the play area, whose units are the game's: drops start at height 1400 across -700 to 699, the dog runs
// between -650 and 650, and the floor that catches what the dog misses lies just below the screen.
#include "minigames/poo_dodge/PooDodgeScene.h"

#include <string>

#include "core/SceneKit.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/play_windows/play_windows.h"
#include "minigames/poo_dodge/poo.h"
#include "minigames/poo_dodge/poo_game.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// Layout ---------------------------------------------------------------------------------------------

constexpr const char* atlas = "poo_game";
// The dog's frames come from the pets' own art.
constexpr const char* dog_atlas = "dog_skin_0";

// The play area, three quarters in size: its height 1400 is the top of the screen.
const Vec2 play_group_at{0, -90};
constexpr float play_group_scale = 0.75f;
const Place floor_place{{0, -1300}, {2000, 300}};
// The dog runs above the banner the frame moves to the screen's bottom edge.
const Place dog_place{{0, -770}, {300, 300}};
constexpr float dog_scale = 1.1f;
// The dog's body within its frame, where a poo hits it.
constexpr float dog_radius = 80;
const Vec2 dog_body_offset{0, -20};
const Vec2 poo_size{44, 44};
const Vec2 coin_size{26, 26};

const Place score_board_place{{-90, 850}, {420, 130}};
const Place score_place{{-90, 850}, {380, 110}};
const Place coin_icon_place{{-230, 720}, {70, 70}};
const Place coin_place{{-110, 720}, {160, 70}};

const play_windows_kit::HelpText help_text{
    "강아지를 좌우로 끌어서\n떨어지는 똥을 피하세요!\n바닥에 떨어진 똥마다 1점,\n코인을 받으면 10코인!",
    "Drag the dog left and right\nto dodge the falling poo!\nEvery poo on the floor is a point,\n"
    "every coin caught is 10 coins!",
    "子犬を左右に動かして\n落ちてくるうんちを避けてください！\n床に落ちたうんちは1点、\nコインを取ると10コイ"
    "ン！",
    "ลากลูกหมาไปซ้ายขวา\nหลบอึที่ตกลงมา!\nอึที่ตกถึงพื้นได้ 1 แต้ม\nรับเหรียญได้ 10 เหรียญ!"};

engine::Prefab falling(const char* item, Vec2 size, const char* sprite) {
    return {item, [item, size, sprite](GameObject& o) {
                o.set_size(size);
                o.add_component<engine::Image>(scene_kit::art(atlas, sprite, size)).raycast_target = false;
                o.add_component<engine::Rigidbody2D>();
                o.add_component<engine::CircleCollider2D>().is_trigger = true;
                auto& behaviour = o.add_component<poo>();
                behaviour.item = item;
                behaviour.coin_sound = scene_kit::sound("coin");
                behaviour.poo_sound = scene_kit::sound("poo_land");
            }};
}

template <size_t N>
std::array<engine::Sprite, N> dog_frames(const std::string& base, std::array<int, N> numbers) {
    std::array<engine::Sprite, N> frames;
    for (size_t k = 0; k < N; ++k) {
        frames[k] = scene_kit::art(dog_atlas, base + std::to_string(numbers[k]), dog_place.size);
    }
    return frames;
}

}  // namespace

void build_poo_dodge_scene(engine::Scene& scene) {
    Kit kit(scene, atlas);
    GameObject& root = kit.canvas(palette::sky);
    kit.picture("yard", &root, scene_kit::full_screen);

    GameObject& play = kit.object("Play_group", &root, {play_group_at, {0, 0}});
    play.set_local_scale(play_group_scale);
    GameObject& floor = kit.object("floor", &play, floor_place);
    floor.set_tag("Finish");
    floor.add_component<engine::BoxCollider2D>();

    const auto running = dog_frames<8>("dog_running_b", {1, 2, 3, 4, 1, 2, 3, 4});
    engine::Image& dog = kit.sprite_picture("dog", &play, dog_place, running[0]);
    dog.raycast_target = true;
    dog.game_object().set_tag("Player");
    dog.game_object().set_local_scale(dog_scale);
    dog.game_object().add_component<engine::CircleCollider2D>(dog_radius, dog_body_offset).is_trigger = true;
    auto& game = dog.game_object().add_component<poo_game>();
    game.dog = &dog;
    game.Play_group = &play;
    game.PoolObj_poo = falling("poo", poo_size, "poo");
    game.PoolObj_coin = falling("coin", coin_size, "coin");
    game.move_sprite = running;
    game.die_sprite = dog_frames<9>("dog_laying", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    game.bgm = scene_kit::sound("poo_game_bgm");
    game.gameover_sound = scene_kit::sound("game_over");
    game.coin_sound = scene_kit::sound("coin");

    kit.picture("score_board", &root, score_board_place);
    game.score_txt = &kit.text("score_txt", &root, score_place, "0", 84);
    kit.picture("live_coin_icon", &root, coin_icon_place, "coin");
    game.coin = &kit.text("coin", &root, coin_place, "0", 56);
    game.coin->alignment = engine::TextAlign::middle_left;

    play_windows_kit::build(kit, root, help_text);
    minigame_frame::ResultPanel panel = minigame_frame::build_frame(kit, root);
    panel.headline->text = in_language("똥 피하기", "うんち避け", "Poo Dodge");
    game.gameover = panel.panel;
    game.score_gameover = panel.score;
    game.coin_result = panel.coins;
    game.coin_plus_text = panel.level_bonus;
    game.video_btn = panel.video_btn;
}
