// The bullet dodge scene: what it shows, where, and which of its objects the controller drives.
#include "minigames/bullet_dodge/BulletDodgeScene.h"

#include <string>

#include "core/SceneKit.h"
#include "core/logo.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/bullet_dodge/bullet.h"
#include "minigames/bullet_dodge/bullet_field.h"
#include "minigames/bullet_dodge/bullet_obj.h"
#include "minigames/play_windows/play_windows.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using play_windows_kit::words;
using scene_kit::full_screen;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// Layout ---------------------------------------------------------------------------------------------

constexpr const char* avoid_atlas = "avoid";
// The pieces every one of these games shares: buttons, windows, the bar, the coin.
constexpr const char* hud_atlas = "game_ui";

// The play area's units are the field's: it lies three quarters in size, a little low on the screen.
const Vec2 play_group_at{0, -190};
// Positions under Play_group are in field units, which this factor shrinks: the 190-wide pet
// covers 142.5 units of the canvas. bullet::Ondrag() divides by the same scale to get back.
constexpr float play_group_scale = 0.75f;
// The height centre is computed from the field's edges but the x centre is fixed at 0, so the
// picture fits only while left and right mirror each other.
const Place field_place{{0, (bullet_field::top + bullet_field::bottom) / 2},
                        {bullet_field::right - bullet_field::left, bullet_field::top - bullet_field::bottom}};
const Place player_place{{0, 0}, {190, 190}};
// Smaller than half the picture, 95, so the outer 25 units at the sides don't count as a hit.
constexpr float player_radius = 70;
const Vec2 bullet_size{56, 56};

// The live coins and their bonus stand between the time and the field's top edge.
const Place score_place{{0, 855}, {400, 90}};
const Place coin_icon_place{{200, 780}, {70, 70}};
// The box starts at x 240 (320 less half of 160), just past the icon's right edge at 235. With
// left alignment the number stays beside the icon as it grows.
const Place coin_place{{320, 780}, {160, 70}};
const Place coin_plus_place{{320, 725}, {160, 40}};
const Place help_place{{-460, 840}, {110, 110}};
const Place pause_place{{460, 840}, {110, 110}};

const Place window_place{{0, 0}, {880, 900}};
const Place window_title_place{{0, 330}, {800, 100}};
const Place window_text_place{{0, 60}, {780, 420}};
// Shared by the start, help and pause windows; the top and middle places serve the pause window
// alone.
const Place window_button_low{{0, -300}, {380, 130}};
const Place window_button_top{{0, -20}, {420, 130}};
const Place window_button_middle{{0, -170}, {420, 130}};

// The order here is Korean, English, Japanese, Thai, unlike words(), which takes Korean, Japanese,
// English. Keep the two apart when editing texts.
const play_windows_kit::HelpText help_text{
    "아이를 손가락으로 끌어 움직여요.\n총알에 닿으면 게임이 끝나요.\n오래 버틸수록 코인이 늘어나요.",
    "Drag your pet with your finger.\nA bullet that touches it ends the game.\n"
    "The longer you last, the more coins.",
    "指で子をドラッグして動かそう。\n弾に当たるとゲームオーバー。\n長く耐えるほどコインが増えるよ。",
    "ใช้นิ้วลากสัตว์เลี้ยงให้เคลื่อนที่\nถ้าโดนกระสุน เกมจะจบ\nยิ่งอยู่รอดนาน ยิ่งได้เหรียญมาก"};

// A window drawn with the shared art, hidden until its owner opens it.
GameObject& window(Kit& hud, const std::string& name, GameObject& root, const std::string& title) {
    // The title is made a child of the window, so it appears and disappears with it.
    engine::Image& w = hud.window(name, &root, window_place, palette::white);
    w.set_sprite(hud.art("window", window_place.size));
    hud.text(name + "_title", &w.game_object(), window_title_place, title, 60);
    return w.game_object();
}

engine::Prefab bullet_prefab() {
    return {"bullet", [](GameObject& o) {
                o.set_size(bullet_size);
                // bullet::on_trigger_enter_2d() recognises a hit by this tag; with another one,
                // touching the pet would not end the game.
                o.set_tag("bullet");
                // Bullets don't take the pointer, so one passing over the pet can't catch the
                // finger meant for it.
                o.add_component<engine::Image>(scene_kit::art(avoid_atlas, "bullet", bullet_size))
                    .raycast_target = false;
                o.add_component<engine::CircleCollider2D>().is_trigger = true;
                // place_bullet() fetches this component and uses it without a null check, so every
                // pooled bullet needs it.
                o.add_component<bullet_obj>();
            }};
}

}  // namespace

void build_bullet_dodge_scene(engine::Scene& scene) {
    // Two kits build into the same scene: one draws from the game's own atlas, the other from the
    // shared one.
    Kit kit(scene, avoid_atlas);
    Kit hud(scene, hud_atlas);
    GameObject& root = kit.canvas(palette::sky);
    kit.picture("sky_background", &root, full_screen);

    GameObject& play = kit.object("Play_group", &root, {play_group_at, {0, 0}});
    // The field, the pet and the pooled bullets are children of this group, so they share one
    // coordinate system and scale together.
    play.set_local_scale(play_group_scale);
    GameObject& field = kit.picture("background", &play, field_place, "field").game_object();
    // As a trigger the field reports contacts without pushing anything. The pet's own handler
    // ignores it, since its tag isn't "bullet".
    field.add_component<engine::BoxCollider2D>().is_trigger = true;

    // Any value other than "cat" gives the dog's picture.
    engine::Image& pet =
        kit.picture("player", &play, player_place, logo::pet == "cat" ? "cat_player" : "dog_player");
    // The pet has to be hit by the pointer for its drag handler to run.
    pet.raycast_target = true;
    pet.game_object().add_component<engine::CircleCollider2D>(player_radius).is_trigger = true;
    // The controller sits on the pet itself, because on_drag() moves its own object and the
    // trigger contacts it listens for are the pet's.
    auto& game = pet.game_object().add_component<bullet>();
    // The group and the prefab must be set before bullet::start(), which fills the pool from them.
    game.Play_group = &play;
    game.PoolObj_bullet = bullet_prefab();
    game.bgm = scene_kit::sound("avoid_music");
    game.btn_sound = scene_kit::sound("click");
    game.gameover_sound = scene_kit::sound("game_over");
    game.coin_sound = scene_kit::sound("coin");

    game.score_txt = &kit.text("score_txt", &root, score_place, "0.00", 80);
    hud.picture("live_coin_icon", &root, coin_icon_place, "coin");
    game.coin = &kit.text("coin", &root, coin_place, "0", 52);
    game.coin->alignment = engine::TextAlign::middle_left;
    game.coin_plus_text = &kit.text("coin_plus_live", &root, coin_plus_place, "", 30);
    game.coin_plus_text->alignment = engine::TextAlign::middle_left;

    // One handler serves both the help button and the window's OK button; the pressed object
    // passed along tells them apart. It holds game by reference, so the controller must outlive
    // the buttons.
    auto help = [&game](GameObject& pressed) { game.help_click(pressed); };
    hud.art_button("help", &root, help_place, help, "", "help_button");
    hud.art_button(
        "pause", &root, pause_place, [&game](GameObject&) { game.Pause_btn(); }, "", "pause_button");

    game.start_win = &window(hud, "start_win", root, words("총알 피하기", "弾よけ", "Bullet Dodge"));
    kit.text("start_text", game.start_win, window_text_place,
             words("아이를 끌어서\n날아오는 총알을 피하세요!", "子をドラッグして\n飛んでくる弾をよけよう！",
                   "Drag your pet\nto dodge the flying bullets!"),
             48);
    hud.art_button(
        "start", game.start_win, window_button_low, [&game](GameObject&) { game.click_start(); },
        words("시작", "スタート", "Start"), "button");

    game.help_win = &window(hud, "help_win", root, words("도움말", "遊び方", "How to play"));
    kit.text("help_text", game.help_win, window_text_place, play_windows_kit::help_words(help_text), 44);
    hud.art_button("ok", game.help_win, window_button_low, help, words("확인", "確認", "OK"), "button");

    game.pause_win = &window(hud, "pause_win", root, words("일시정지", "一時停止", "Paused"));
    hud.art_button(
        "play", game.pause_win, window_button_top, [&game](GameObject&) { game.Play_btn(); },
        words("계속하기", "続ける", "Play"), "button");
    hud.art_button(
        "pause_new_game", game.pause_win, window_button_middle,
        [&game](GameObject&) { game.NewGameButtonHandler(); }, words("다시하기", "もう一度", "New game"),
        "button");
    hud.art_button(
        "pause_exit", game.pause_win, window_button_low,
        [&game](GameObject&) { game.ExitGameButtonHandler(); }, words("나가기", "やめる", "Exit"), "button");

    // Needed before a game begins, because bullet::update() writes the running time into
    // result.score on every playing frame.
    game.result = minigame_frame::build_frame(kit, root);
}
