/*
 * Runs a 2048 board from the first tiles to the payout. Move takes each line one step at a time
 * until none is left, then refreshes the list of empty cells, adds a tile and tests for a loss; a
 * win is found inside merge, in the middle of a move. AllTiles, rows and columns point at the same
 * sixteen tiles, so a change through one shows in all. start must build them before the first
 * move, and state lets ending pay just once.
 */
#include "minigames/game_2048/GameManager_2.h"

#include <string>

#include "core/in_language.h"
#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "minigames/frame/coin_calculate.h"
#include "minigames/frame/game_manager.h"
#include "minigames/game_2048/ScoreTracker.h"
#include "minigames/game_2048/Tile.h"

namespace {

void play(const engine::AudioClip& clip) {
    sound_script::PlayAudioClip(clip, clip.name(), "sound", 1.0f, false);
}

}  // namespace

void GameManager_2::start() {
    sound_script::PlayAudioClip(bgm, bgm.name(), "bgm", 0.5f, true);
    for (Tile* tile : tiles) {
        tile->Number(0);
        AllTiles[static_cast<size_t>(tile->indRow)][static_cast<size_t>(tile->indCol)] = tile;
        EmptyTiles.push_back(tile);
    }
    for (size_t i = 0; i < size; ++i) {
        for (size_t j = 0; j < size; ++j) {
            rows[i][j] = AllTiles[i][j];
            columns[i][j] = AllTiles[j][i];
        }
    }
    Generate();
    Generate();
}

bool GameManager_2::takes_moves() const {
    // With no help window set, only the state counts.
    return state == GameState::Playing && !(help_win && help_win->active_self());
}

void GameManager_2::Move(MoveDirection moveDirection) {
    ResetMergedFlags();
    bool moveMade = false;
    for (size_t i = 0; i < size; ++i) {
        switch (moveDirection) {
            case MoveDirection::Right:
                while (MakeOneMoveUpIndex(rows[i])) moveMade = true;
                break;
            case MoveDirection::Left:
                while (MakeOneMoveDownIndex(rows[i])) moveMade = true;
                break;
            case MoveDirection::Up:
                while (MakeOneMoveDownIndex(columns[i])) moveMade = true;
                break;
            case MoveDirection::Down:
                while (MakeOneMoveUpIndex(columns[i])) moveMade = true;
                break;
        }
    }
    // A move that changed nothing adds no tile and needs no loss test.
    if (!moveMade) return;
    // The list is stale after the slides: Generate picks its cell from it, and CanMove then relies
    // on it to recognise a full board.
    UpdateEmptyTiles();
    Generate();
    if (!CanMove()) GameOver();
}

void GameManager_2::Generate() {
    if (EmptyTiles.empty()) return;
    engine::Random& random = engine::game_random();
    // The upper bound is exclusive, so with 16 empty cells the index runs from 0 to 15.
    const int index = random.range_int(0, static_cast<int>(EmptyTiles.size()));
    const int four = random.range_int(0, 10);
    Tile* tile = EmptyTiles[static_cast<size_t>(index)];
    tile->Number(four == 0 ? 4 : 2);
    tile->PlayAppearAnimation();
    EmptyTiles.erase(EmptyTiles.begin() + index);
}

void GameManager_2::merge(Tile& into, Tile& from) {
    into.Number(into.Number() * 2);
    from.Number(0);
    into.mergedThisTurn = true;
    into.PlayMergeAnimation();
    // Counted before the win test, because YouWin reads the final score at once: merging two 1024
    // tiles adds 2048 to it.
    score->Score(score->Score() + into.Number());
    if (into.Number() == winning_tile) YouWin();
}

bool GameManager_2::step(Tile& into, Tile& from) {
    if (into.Number() != 0) {
        // An empty from also ends here, as 0 never equals a filled tile.
        if (from.Number() != into.Number() || into.mergedThisTurn || from.mergedThisTurn) return false;
        merge(into, from);
        return true;
    }
    if (from.Number() == 0) return false;
    into.Number(from.Number());
    from.Number(0);
    return true;
}

bool GameManager_2::MakeOneMoveUpIndex(std::array<Tile*, size>& LineOfTiles) {
    // Starting at the far end fills that end first, so a merged tile never slides on and its flag
    // can stay with the cell. Towards the last index, 2 2 4 0 becomes 2 2 0 4, then 2 0 2 4, 0 2 2
    // 4 and 0 0 4 4; the new 4 is flagged, so the two fours stay apart until the next move.
    for (size_t i = size - 1; i >= 1; --i) {
        if (step(*LineOfTiles[i], *LineOfTiles[i - 1])) return true;
    }
    return false;
}

bool GameManager_2::MakeOneMoveDownIndex(std::array<Tile*, size>& LineOfTiles) {
    for (size_t i = 1; i < size; ++i) {
        if (step(*LineOfTiles[i - 1], *LineOfTiles[i])) return true;
    }
    return false;
}

void GameManager_2::ResetMergedFlags() {
    for (Tile* tile : tiles) tile->mergedThisTurn = false;
}

void GameManager_2::UpdateEmptyTiles() {
    EmptyTiles.clear();
    for (const auto& row : AllTiles) {
        for (Tile* tile : row) {
            if (tile->Number() == 0) EmptyTiles.push_back(tile);
        }
    }
}

bool GameManager_2::CanMove() const {
    if (!EmptyTiles.empty()) return true;
    // Compares the 12 vertical and 12 horizontal neighbour pairs, once each.
    for (size_t i = 0; i < size; ++i) {
        for (size_t j = 0; j + 1 < size; ++j) {
            if (AllTiles[j][i]->Number() == AllTiles[j + 1][i]->Number()) return true;
            if (AllTiles[i][j]->Number() == AllTiles[i][j + 1]->Number()) return true;
        }
    }
    return false;
}

void GameManager_2::GameOver() { ending(false); }

void GameManager_2::YouWin() { ending(true); }

void GameManager_2::ending(bool won) {
    // One ending a game: a win on a full board is no loss as well.
    if (state == GameState::GameOver) return;
    result.headline->text =
        won ? in_language("성공!", "", "You win!") : in_language("게임 오버", "", "Game over");
    const int final_score = score->Score();
    result.score->text = std::to_string(final_score);
    // The whole-number division drops the rest first: 1999 points make 99 raw coins, and at level
    // 10 the bonus of 11 % makes 109.89, paid as 110.
    const int coins = coin_calculate::coin_sum(final_score / points_per_coin, *result.level_bonus);
    result.coins->text = std::to_string(coins);
    logo::transaction([&] {
        if (logo::game_2048 < final_score) logo::game_2048 = final_score;
        game_manager::scrip->game_value("puzzlegame", coins, *result.coins, *result.video_btn, coin_sound,
                                        false);
    });
    result.panel->set_active(true);
    state = GameState::GameOver;
    play(won ? gameWin : gameOver);
}

// A button with another name gets the click sound alone.
void GameManager_2::help_click(engine::GameObject& btn) {
    play(button);
    engine::Clock& clock = engine::Engine::current().clock();
    if (btn.name() == "help") {
        clock.set_time_scale(0);
        if (help_win) help_win->set_active(true);
    } else if (btn.name() == "ok") {
        clock.set_time_scale(1);
        if (help_win) help_win->set_active(false);
    }
}
