#pragma once
// GameManager_2: the 2048 game. The board is 4 x 4 tiles; a move slides every tile to one side, two
// equal tiles that meet merge into one of twice the value (each tile at most once a move) and the merge
// scores its new value; a move that changed the board adds a 2, or in one of ten a 4, on a random empty
// cell. A 2048 tile wins; a full board with no equal neighbours loses. Either ending pays a coin per 20
// points through the level bonus and the result frame, and keeps the best score (logo::game_2048) when
// it is beaten.
//
// Every move resolves at once, within the frame of its key or swipe.
#include <array>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "minigames/frame/ResultPanel.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ScoreTracker;
class Tile;

enum class GameState { Playing, GameOver };
enum class MoveDirection { Right, Left, Up, Down };

class GameManager_2 : public engine::Component {
  public:
    static constexpr int size = 4;
    static constexpr int winning_tile = 2048;
    // Points per raw coin.
    static constexpr int points_per_coin = 20;

    // Scene fields, set by the builder.
    engine::GameObject* help_win = nullptr;
    minigame_frame::ResultPanel result;
    ScoreTracker* score = nullptr;
    std::vector<Tile*> tiles;
    engine::AudioClip gameWin, gameOver, bgm, button, coin_sound;

    GameState state = GameState::Playing;
    // AllTiles[row][column]; rows[i] is row i from column 0, columns[i] column i from row 0.
    std::array<std::array<Tile*, size>, size> AllTiles{};
    std::array<std::array<Tile*, size>, size> rows{};
    std::array<std::array<Tile*, size>, size> columns{};
    std::vector<Tile*> EmptyTiles;

    void start() override;

    // Whether a key or a swipe moves the board now: while the game plays and the help window is closed.
    bool takes_moves() const;
    void Move(MoveDirection moveDirection);
    void Generate();
    // One step of a line towards its last index (or its first): a slide by one cell or one merge.
    bool MakeOneMoveUpIndex(std::array<Tile*, size>& LineOfTiles);
    bool MakeOneMoveDownIndex(std::array<Tile*, size>& LineOfTiles);
    void ResetMergedFlags();
    void UpdateEmptyTiles();
    bool CanMove() const;
    void GameOver();
    void YouWin();

    // The help window's buttons "help" and "ok": the time stands still while it is open.
    void help_click(engine::GameObject& btn);

  private:
    void merge(Tile& into, Tile& from);
    // One step of a line's move between neighbours: `from` merges into or slides onto `into`; false when
    // neither moves.
    bool step(Tile& into, Tile& from);
    void ending(bool won);
};
