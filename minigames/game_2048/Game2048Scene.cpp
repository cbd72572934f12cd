// The 2048 scene: what it shows, where, and which of its objects the game drives.
#include "minigames/game_2048/Game2048Scene.h"

#include <string>

#include "core/SceneKit.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/game_2048/GameManager_2.h"
#include "minigames/game_2048/InputManager.h"
#include "minigames/game_2048/ScoreTracker.h"
#include "minigames/game_2048/Tile.h"
#include "minigames/game_2048/TouchInputManager.h"
#include "minigames/play_windows/play_windows.h"

namespace {

using engine::GameObject;
using scene_kit::Kit;
using scene_kit::Place;

// Layout ---------------------------------------------------------------------------------------------

constexpr const char* atlas = "2048";
const Place title_place{{-250, 760}, {460, 160}};
const Place score_board_place{{250, 760}, {400, 170}};
const Place score_caption_place{{0, 40}, {360, 60}};
const Place score_place{{0, -25}, {360, 90}};
const Place help_place{{430, 560}, {130, 130}};
const Place board_place{{0, -60}, {1000, 1000}};
const engine::Vec2 cell_size{216, 216};
// Pitch less cell size leaves a gap of 20 between cells. The outer cells reach 1.5 * 236 + 108 =
// 462 from the middle, inside the board's half width of 500, so a larger size or pitch must keep
// that sum below 500.
constexpr float cell_pitch = 236;
const Place help_win_place{{0, 0}, {860, 820}};
const Place help_text_place{{0, 90}, {740, 480}};
const Place ok_place{{0, -300}, {320, 130}};

// The words go in by position: Korean, English, Japanese, Thai.
const play_windows_kit::HelpText help_text{
    "화면을 밀어서\n같은 숫자를 합쳐 보세요.\n2048을 만들어요!\n과연 성공할 수\n있을까요?",
    "Slide the screen and\ncombine the same numbers.\nMake the number 2048!\nI wonder\nif you can succeed!",
    "画面をスライドして\n同じ数字を合わせよう。\n2048を作ろう！\nうまくできるかな？",
    "ปัดหน้าจอเพื่อรวม\nตัวเลขที่เหมือนกัน\nสร้างเลข 2048 ให้ได้!\nจะทำได้ไหมนะ?"};

// The middle of cell (row, column): row 0 at the top, column 0 at the left.
engine::Vec2 cell_at(int row, int column) {
    // 1.5 is the middle between the indices 0 and 3, so the grid centres on the board. Cell (0, 0)
    // lies at (-354, 354) and cell (3, 2) at (118, -354); the 1.5 holds only for a board of four.
    return {(static_cast<float>(column) - 1.5f) * cell_pitch, (1.5f - static_cast<float>(row)) * cell_pitch};
}

}  // namespace

void build_2048_scene(engine::Scene& scene) {
    Kit kit(scene, atlas);
    GameObject& canvas = kit.canvas();
    kit.picture("background", &canvas, scene_kit::full_screen);
    kit.picture("title", &canvas, title_place);

    // The pieces are wired into game by plain pointers and fields; GameManager_2::start reads
    // tiles and bgm, so both must be filled before it runs.
    auto& game = kit.object("GameManager_2", &canvas).add_component<GameManager_2>();
    GameObject& score_board = kit.picture("score_board", &canvas, score_board_place).game_object();
    kit.text("score_caption", &score_board, score_caption_place,
             std::string(in_language("점수", "", "SCORE")), 36);
    auto& tracker = score_board.add_component<ScoreTracker>();
    tracker.scoreText = &kit.text("score_text", &score_board, score_place, "0", 64);
    // merge and ending use score without a null check.
    game.score = &tracker;

    // The board takes the swipes; the tiles lie on it.
    GameObject& board = kit.picture("board", &canvas, board_place).game_object();
    for (int row = 0; row < GameManager_2::size; ++row) {
        for (int column = 0; column < GameManager_2::size; ++column) {
            const std::string at = std::to_string(row) + "_" + std::to_string(column);
            GameObject& cell = kit.object("tile_" + at, &board, {cell_at(row, column), cell_size});
            auto& tile = cell.add_component<Tile>();
            // start files the tile in AllTiles by these two indices, so each pair must be unique
            // and lie within 0 to 3.
            tile.indRow = row;
            tile.indCol = column;
            tile.tileImage = &kit.picture("NumberedCell_" + at, &cell, {{0, 0}, cell_size}, "tile");
            // The number hangs under the picture's object, which Tile scales, so both grow and
            // shrink together.
            tile.tileText =
                &kit.text("number_" + at, &tile.tileImage->game_object(), {{0, 0}, cell_size}, "", 96);
            game.tiles.push_back(&tile);
        }
    }

    // One handler serves both buttons; help_click tells them apart by the names "help" and "ok",
    // so a renamed button must be renamed there too. The handler holds game by reference, so the
    // component must outlive the buttons.
    auto help = [&game](GameObject& pressed) { game.help_click(pressed); };
    kit.art_button("help", &canvas, help_place, help, "", "help_button");
    GameObject& help_win =
        kit.window("help_win", &canvas, help_win_place, scene_kit::palette::white).game_object();
    help_win.get_component<engine::Image>()->sprite = kit.art("help_panel", help_win_place.size);
    game.help_win = &help_win;
    kit.text("text_help", &help_win, help_text_place, play_windows_kit::help_words(help_text), 46);
    kit.art_button("ok", &help_win, ok_place, help, std::string(in_language("확인", "", "OK")), "ok_button");

    game.gameWin = scene_kit::sound("star");
    game.gameOver = scene_kit::sound("whining");
    game.bgm = scene_kit::sound("background_3");
    game.button = scene_kit::sound("click");
    // Passed on to game_value as the tick of the coin count-up.
    game.coin_sound = scene_kit::sound("coin");

    auto& keys = kit.object("InputManager", &canvas).add_component<InputManager>();
    keys.gameManager = &game;
    keys.mergeTile = scene_kit::sound("pop");
    auto& swipes = kit.object("TouchInputManager", &canvas).add_component<TouchInputManager>();
    swipes.gameManager = &game;
    // Keys and swipes drive the same game and share one move sound.
    swipes.mergeTile = keys.mergeTile;

    // ending writes through the panel's pointers unchecked, so result must be filled before a game
    // can end.
    game.result = minigame_frame::build_frame(kit, canvas);
}
