/*
 * Runs a tunnel round in which the ball moves only sideways while the tunnel scrolls down past it.
 * start checks the set-up, creates the ball and calls Reset, which returns everything to Idle;
 * Play begins the round, and update then moves, tests and scores each frame until a wall hit ends
 * it. Choices and statistics that outlast the scene go through the preference store.
 */
#include "minigames/tunnel/GameManager.h"

#include <cmath>

#include "core/sound_script.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/three_d/Camera3D.h"
#include "minigames/tunnel/Player.h"
#include "minigames/tunnel/tunnel_rules.h"

namespace TunnelGame {

namespace {

// Values are stored under these names, so renaming one cuts the game off from what was saved
// before.
constexpr const char* current_player_key = "TunnelGame_CurrentPlayerIndex";
constexpr const char* average_key = "TunnelGame_AverageScore";
constexpr const char* times_played_key = "TunnelGame_TimesPlayed";
constexpr const char* drops_key = "TunnelGame_DropsCollected";
constexpr const char* unlocked_key = "TunnelGame_UnlockedPlayerInfos";

engine::PreferenceStore& prefs() { return engine::Engine::current().prefs(); }

void play(const engine::AudioClip& clip) {
    sound_script::PlayAudioClip(clip, clip.name(), "sound", 1, false);
}

}  // namespace

// These accessors hold no copy of their own: each call goes to the preference store.
int GameManager::CurrentPlayerIndex() const { return prefs().get_int(current_player_key); }
void GameManager::SetCurrentPlayerIndex(int index) { prefs().set_int(current_player_key, index); }
int GameManager::AverageScore() const { return prefs().get_int(average_key); }
void GameManager::SetAverageScore(int value) { prefs().set_int(average_key, value); }
int GameManager::TimesPlayed() const { return prefs().get_int(times_played_key); }
void GameManager::SetTimesPlayed(int value) { prefs().set_int(times_played_key, value); }
float GameManager::DropsCollected() const { return prefs().get_float(drops_key); }
void GameManager::SetDropsCollected(float value) { prefs().set_float(drops_key, value); }
std::string GameManager::UnlockedPlayerInfos() const { return prefs().get_string(unlocked_key); }
void GameManager::SetUnlockedPlayerInfos(const std::string& value) {
    prefs().set_string(unlocked_key, value);
}

void GameManager::awake() { Instance = this; }

void GameManager::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

// A failed check returns before started_ is set, and update does nothing until it is, so a scene
// without a camera or balls never reaches code that needs them.
void GameManager::start() {
    bkgMoveSpeed = 1;
    speed = 120;
    // The drop total runs from scene start across rounds; Reset leaves it alone.
    SetDropsCollected(0);
    if (!gameCamera || !gameCamera->orthographic()) {
        engine::log("error: GameCamera must be an orthographic camera!");
        return;
    }
    if (playerInfos.empty()) {
        engine::log("error: There are no player infos!");
        return;
    }
    if (playerInfos[0].locked) {
        engine::log("warning: The first player info cannot be locked!");
        playerInfos[0].locked = false;
    }
    // Comes after the first ball is forced open, so a list stored for the first time is built with
    // that ball unlocked.
    apply_unlock_list();
    dropObjectPool =
        ObjectPool(dropPrefab, 5,
                   &engine::Engine::current().create_object("drop_pool", gameCamera->game_object().parent()));
    drops.clear();
    // The directions mirror each other and share the upward part, so a turn changes the sideways
    // sign but not the rate at which the tunnel scrolls.
    leftDirection = {-rules::diagonal, rules::diagonal};
    rightDirection = {rules::diagonal, rules::diagonal};
    // Reset moves the ball without a null test, so the ball has to exist first.
    CreatePlayer();
    SetupBackground();
    Reset();
    started_ = true;
}

// With nothing stored, the table's own flags are written out. Otherwise the stored list can only
// unlock: a ball already open in the table stays open even if the list lacks it.
void GameManager::apply_unlock_list() {
    const std::string stored = UnlockedPlayerInfos();
    if (stored.empty()) {
        std::vector<bool> locked;
        for (const PlayerInfo& info : playerInfos) locked.push_back(info.locked);
        SetUnlockedPlayerInfos(rules::unlock_list(locked));
        return;
    }
    for (int index : rules::unlocked_indexes(stored, static_cast<int>(playerInfos.size()))) {
        playerInfos[index].locked = false;
    }
}

void GameManager::Reset() {
    CurrentScore = 0;
    // The list holds plain pointers to pooled drops; entries left here would be tested for
    // collisions in the next round.
    drops.clear();
    dropObjectPool.ReturnAllObjectsToPool();
    if (tunnelGameObject) engine::Engine::current().destroy(*tunnelGameObject);
    tunnelGameObject = nullptr;
    tunnelMesh = nullptr;
    tunnelVertices.clear();
    tunnelUVs.clear();
    tunnelNormals.clear();
    tunnelTriangles.clear();
    tunnelSizes.clear();
    player->set_local_position({0, 0, 0});
    // A divisor of 1 closes the whole gap, so the camera jumps to the ball instead of easing
    // towards it.
    UpdateCameraPosition(1);
    tunnelDirection = Direction::Left;
    playerDirection = Direction::Left;
    ChangeGameState(GameState::Idle);
    SetupMesh();
    // The first segment may end below the top of the screen: it grows there now, as it would at the
    // first step of play, so that the start screen shows no gap.
    UpdateTunnelPosition(0);
}

void GameManager::Play() {
    play(start_clip);
    ChangeGameState(GameState::Playing);
}

// At most one of the three panels is active afterwards, and a panel that is not set is skipped.
// The sound plays on each call with Over, even if the state already was Over.
void GameManager::ChangeGameState(GameState newGameState) {
    if (newGameState == GameState::Over) play(gameover);
    if (startUI) startUI->set_active(newGameState == GameState::Idle);
    if (gameUI) gameUI->set_active(newGameState == GameState::Playing);
    if (overUI) overUI->set_active(newGameState == GameState::Over);
    gameState = newGameState;
}

void GameManager::CreatePlayer() {
    engine::Vec3 at{};
    engine::GameObject* parent = gameCamera->game_object().parent();
    // Position and parent are read before the old ball is destroyed, so a swap leaves the new ball
    // in the same place.
    if (player) {
        at = player->local_position();
        parent = player->parent();
        engine::Engine::current().destroy(*player);
    }
    int index = CurrentPlayerIndex();
    // A stored index the table lacks takes the first ball.
    if (index < 0 || index >= static_cast<int>(playerInfos.size())) index = 0;
    player = &engine::Engine::current().instantiate(playerInfos[index].playerPrefab, parent);
    player->set_local_position(at);
}

void GameManager::SwapPlayer(int index) {
    if (index < 0 || index >= static_cast<int>(playerInfos.size())) {
        engine::log("error: Player index out of range.");
        return;
    }
    // Stored first, because CreatePlayer takes its index from the preferences and not from an
    // argument.
    SetCurrentPlayerIndex(index);
    CreatePlayer();
}

void GameManager::steer() {
    // A tap while time is stopped must neither sound nor turn the ball.
    if (gameState != GameState::Playing || engine::Engine::current().clock().time_scale() <= 0) return;
    play(pop);
    playerDirection = playerDirection == Direction::Left ? Direction::Right : Direction::Left;
}

void GameManager::update() {
    if (!started_) return;
    if (gameState == GameState::Over) {
        UpdateCameraPosition(10);
        return;
    }
    if (gameState != GameState::Playing) {
        // The return below follows Play, so the press that starts a round is not also taken as a
        // turn in the same frame.
        if (gameState == GameState::Idle && engine::Engine::current().input().key_down("Space")) Play();
        return;
    }
    // Input is read before the direction is picked, so a turn already counts in this frame.
    if (engine::Engine::current().input().key_down("Space")) steer();
    const engine::Vec2 d = playerDirection == Direction::Left ? leftDirection : rightDirection;
    // At speed 120, a factor of 1 and a frame of 0.02 s, the step is 2.4 units along the diagonal.
    const float step = speed * rules::speed_factor(CurrentScore) * engine::delta_time();
    move = d * step;
    UpdateBkgMaterialOffsets(d);
    const engine::Vec3 at = player->local_position();
    // Only the sideways part moves the ball; the upward part goes to the tunnel in the next call.
    player->set_local_position({at.x + move.x, at.y, 0});
    UpdateTunnelPosition(move.y);
    UpdateCameraPosition(10);
    CheckCollisions();
    // A wall hit has just put CurrentScore into the average, so the score must not change after
    // it.
    if (gameState != GameState::Playing) return;
    CheckDropsOffScreen();
    // The tunnel's y falls as it scrolls, hence the minus: a multiplier of 0.1 at y = -250 gives
    // 25.
    CurrentScore = rules::round_half_even(scoreMultiplier * -tunnelGameObject->local_position().y);
}

void GameManager::UpdateCameraPosition(float divisor) {
    engine::GameObject& camera = gameCamera->game_object();
    const engine::Vec3 at = camera.local_position();
    // With a divisor of 10, a ball at 50 and a camera at 0, the camera goes to 5, then 9.5, in
    // ever smaller steps.
    camera.set_local_position({at.x + (player->local_position().x - at.x) / divisor, at.y, at.z});
}

void GameManager::CheckCollisions() {
    // Walls come first, so a drop touched in the same frame as a wall is not collected.
    if (CheckWallCollisions()) {
        OnBallCollision();
        return;
    }
    const engine::Vec3 ball = player->position();
    const float ball_size = player->get_component<Player>()->CollisionSize();
    for (size_t k = 0; k < drops.size();) {
        Drop* drop = drops[k];
        const engine::Vec3 at = drop->game_object().position();
        const float dx = at.x - ball.x, dy = at.y - ball.y;
        // The sizes act as radii: offsets of 3 and 4 give a distance of 5, a hit when the sizes
        // add up to at least 5.
        if (std::sqrt(dx * dx + dy * dy) <= ball_size + drop->CollisionSize()) {
            play(coin);
            SetDropsCollected(DropsCollected() + 1);
            drop->game_object().set_active(false);
            // The next drop slides into slot k, so k advances only when nothing is erased.
            drops.erase(drops.begin() + static_cast<long>(k));
        } else {
            ++k;
        }
    }
}

void GameManager::CheckDropsOffScreen() {
    for (size_t k = 0; k < drops.size();) {
        // Tests the drop's centre and takes y = 0 as the middle of the view.
        if (drops[k]->game_object().position().y < -half_height()) {
            drops[k]->game_object().set_active(false);
            drops.erase(drops.begin() + static_cast<long>(k));
        } else {
            ++k;
        }
    }
}

void GameManager::OnBallCollision() {
    if (gameState != GameState::Playing) return;
    // The count is raised first, so the average is worked out with this round included.
    SetTimesPlayed(TimesPlayed() + 1);
    SetAverageScore(rules::updated_average(AverageScore(), TimesPlayed(), CurrentScore));
    ChangeGameState(GameState::Over);
}

float GameManager::world_width() const { return gameCamera->world_width(); }
float GameManager::half_height() const { return gameCamera->orthographic_size; }

}  // namespace TunnelGame
