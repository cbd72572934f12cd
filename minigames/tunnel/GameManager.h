#pragma once
// TunnelGame::GameManager: the tunnel game of scene "zigzag". A ball climbs a zigzag tunnel whose
// segments run at 45 degrees, alternately up-left and up-right; the ball always moves on one of the two
// diagonals and each tap on the field (or Space) flips it to the other. Touching a wall ends the game.
// The score is the height climbed times scoreMultiplier; drops lying in the tunnel are picked up on
// contact. The ball stays at height 0 and moves only sideways; the tunnel moves down under it, grows
// a segment at the top when its top row comes down to the screen and loses its bottom row once the row
// above it has left the screen.
//
// States: Idle (the start screen, until its button calls Play), Playing, Over (after a wall; the over
// screen pays the result), PlayerSelect (no screen of its own). A new game reloads the scene. Taps are
// read only while Playing and while the time runs: one under the help or pause window, or on a button,
// never steers. The counters are plain preference keys ("TunnelGame_..."), read and written at each use.
//
// The geometry: the tunnel is one mesh ("mesh") of rows of four points (outer left, left wall, right
// wall, outer right; the outer points far off screen) joined by triangles over the rock on both sides
// (textureFillsTunnel false) or over the corridor; drops ("drop_0" ...) come from a pool and ride under
// the mesh. Units are world units of the orthographic camera.
#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "minigames/tunnel/ObjectPool.h"

namespace engine {
class Camera3D;
class MeshRenderer3D;
}  // namespace engine

namespace TunnelGame {

class Drop;

class GameManager : public engine::Component {
  public:
    enum class GameState { Idle = 0, PlayerSelect = 1, Playing = 2, Over = 3 };
    enum class Direction { Left = 0, Right = 1 };

    struct PlayerInfo {
        engine::Prefab playerPrefab;
        bool locked = false;
        float unlockAmount = 0;
    };

    // The live controller of the scene.
    static inline GameManager* Instance = nullptr;

    // Settings, set by the builder ------------------------------------------------------------------
    engine::AudioClip start_clip, pop, coin, gameover;
    engine::Camera3D* gameCamera = nullptr;
    engine::GameObject* startUI = nullptr;
    engine::GameObject* gameUI = nullptr;
    engine::GameObject* overUI = nullptr;
    std::vector<PlayerInfo> playerInfos;
    float speed = 120;
    float scoreMultiplier = 0.1f;
    float dropChance = 0.5f;
    float dropEdgePadding = 6;
    engine::Prefab dropPrefab;
    // The background's chequer of two colours, a tile per repeat.
    std::array<engine::Color, 2> bkgColors;
    float bkgMoveSpeed = 1;
    float bkgRepeatSize = 6;
    bool textureFillsTunnel = false;
    bool alignTextureWithTunnel = false;
    float unitSize = 20;
    float textureSize = 200;
    float maxTunnelSizeInUnits = 9;
    float minTunnelSizeInUnits = 2;
    float minTunnelLengthInUnits = 4;
    float maxTunnelLengthInUnits = 12;
    // The rock's colours: at the walls and far out; the inked edge along the walls and its width.
    engine::Color wallColor, outerColor, edgeColor;
    float edgeWidth = 4;

    // State -------------------------------------------------------------------------------------------
    engine::GameObject* tunnelGameObject = nullptr;
    engine::MeshRenderer3D* tunnelMesh = nullptr;
    std::vector<engine::Vec3> tunnelVertices;
    std::vector<engine::Vec2> tunnelUVs;
    std::vector<engine::Vec3> tunnelNormals;
    std::vector<int> tunnelTriangles;
    std::vector<float> tunnelSizes;
    engine::Vec2 uvStartPoint;
    engine::GameObject* player = nullptr;
    ObjectPool dropObjectPool;
    std::vector<Drop*> drops;
    Direction tunnelDirection = Direction::Left;
    engine::Vec2 leftDirection, rightDirection;
    GameState gameState = GameState::Idle;
    Direction playerDirection = Direction::Left;
    int CurrentScore = 0;
    engine::Vec2 move;
    // The background's texture offset, in repeats.
    engine::Vec2 bkgOffset;
    engine::MeshRenderer3D* bkgMesh = nullptr;

    // Calls ---------------------------------------------------------------------------------------------
    void Play();
    void Reset();
    void SwapPlayer(int index);
    void ShowPlayerSelectScreen() { ChangeGameState(GameState::PlayerSelect); }
    void ChangeGameState(GameState newGameState);
    // A press on the play field: flips the ball while the game runs.
    void steer();

    // The plain preference keys.
    int CurrentPlayerIndex() const;
    void SetCurrentPlayerIndex(int index);
    int AverageScore() const;
    void SetAverageScore(int value);
    int TimesPlayed() const;
    void SetTimesPlayed(int value);
    float DropsCollected() const;
    void SetDropsCollected(float value);
    std::string UnlockedPlayerInfos() const;
    void SetUnlockedPlayerInfos(const std::string& value);

    float MaxTunnelSizeInPixels() const { return maxTunnelSizeInUnits * unitSize; }
    float MinTunnelSizeInPixels() const { return minTunnelSizeInUnits * unitSize; }
    float MaxTunnelLengthInPixels() const { return maxTunnelLengthInUnits * unitSize; }
    float MinTunnelLengthInPixels() const { return minTunnelLengthInUnits * unitSize; }
    float OffScreenVertDistance() const;

    // The tunnel (tunnel_mesh.cpp) ------------------------------------------------------------------------
    void SetupMesh();
    void AddTunnel(float nextTunnelLength, bool canAddDrop);
    void UpdateTunnelPosition(float yAmount);
    void RefreshMesh();
    void AddVertice(float x, float y);
    void AddTriangle(int v1, int v2, int v3);
    // Whether the ball touches any segment's tested wall.
    bool CheckWallCollisions() const;
    void SetupBackground();
    void UpdateBkgMaterialOffsets(engine::Vec2 direction);
    // A tunnel point in world units (the point moved with the tunnel object).
    engine::Vec2 world_point(int vertex) const;

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

  private:
    void apply_unlock_list();
    void CreatePlayer();
    void OnBallCollision();
    void CheckCollisions();
    void CheckDropsOffScreen();
    void UpdateCameraPosition(float divisor);
    void PlaceDrop();
    float world_width() const;
    float half_height() const;
    bool started_ = false;
};

}  // namespace TunnelGame
