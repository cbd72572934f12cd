/*
 * Runs a round as a loop: InitGame prepares the start block, StartGame brings the first sliding
 * block, and each Tap either lands that block and brings the next or ends the round. baseBlock is
 * the top of the tower, and xOrZ is the axis on which currentBlock moves and is measured. The
 * hub's events drive the set-up and start, so the hub must exist before awake. Objects used as
 * blocks or pieces need a BlockScript, because script dereferences it.
 */
#include "minigames/stacking/GameplayController.h"

#include <algorithm>
#include <cmath>

#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "minigames/stacking/BlockScript.h"
#include "minigames/stacking/CameraController.h"
#include "minigames/stacking/ColorController.h"
#include "minigames/stacking/GameManager_1.h"
#include "minigames/stacking/MeshUVAdjuster.h"
#include "minigames/stacking/ObjectPooler.h"
#include "minigames/stacking/ScoreAndCashManager.h"

namespace {

void play(const engine::AudioClip& clip) {
    sound_script::PlayAudioClip(clip, clip.name(), "sound", 1, false);
}

// One horizontal coordinate of a point or a size: x along X, z along Z.
float& along(engine::Vec3& v, bool x) { return x ? v.x : v.z; }
float along(const engine::Vec3& v, bool x) { return x ? v.x : v.z; }

}  // namespace

float GameplayController::next_speed(float speed, int score, float start, float delta, float most, int step,
                                     int reset) {
    // The reset is tested first because its multiples can be step multiples too: with step 5 and
    // reset 40, score 5 adds delta, 7 changes nothing, and 0 and 40 return start.
    if (score % reset == 0) return start;
    if (score % step == 0) return std::min(speed + delta, most);
    return speed;
}

BlockScript& GameplayController::script(engine::GameObject& block) const {
    return *block.get_component<BlockScript>();
}

void GameplayController::awake() {
    Instance = this;
    yOffset = startBaseBlock->local_scale().y;
    GameManager_1& hub = *GameManager_1::Instance;
    init_token_ = hub.GameInitialized.subscribe([this] { InitGame(); });
    start_token_ = hub.GameStarted.subscribe([this] { StartGame(); });
}

void GameplayController::on_destroy() {
    if (Instance == this) Instance = nullptr;
    // The callbacks capture this, so they must leave the hub, which may itself already be gone.
    if (GameManager_1* hub = GameManager_1::Instance) {
        hub->GameInitialized.unsubscribe(init_token_);
        hub->GameStarted.unsubscribe(start_token_);
    }
}

void GameplayController::InitGame() {
    objectPooler->disableAllPooled();
    baseBlock = startBaseBlock;
    // Reset comes before BlockColor so that the start block takes the first colour of the new
    // shuffle.
    colorController->Reset();
    script(*startBaseBlock).color = colorController->BlockColor();
    MeshUVAdjuster::AdjustUVs(script(*startBaseBlock));
    blockSpeed = defaultBlockSpeed - blockSpeedDelta;
}

void GameplayController::StartGame() {
    if (isGameRunning) return;
    isGameRunning = true;
    start_routine(ActivateInputWithDelay());
    BringNewBlock();
}

engine::Routine GameplayController::ActivateInputWithDelay() {
    // Presses during this wait are ignored, so one that starts the game does not also stop the
    // first block.
    co_await engine::seconds(0.2);
    isInputActivated = true;
}

void GameplayController::update() {
    const engine::Input& input = engine::Engine::current().input();
    if (isInputActivated && (input.pointer_down() || input.key_down("Space"))) Tap();
}

void GameplayController::BringNewBlock() {
    xOrZ = !xOrZ;
    engine::GameObject& block = *objectPooler->GetPooledObject(ObjectPoolItems::Block, true);
    const engine::Vec3 size = baseBlock->local_scale();
    block.set_local_scale(size);
    // With a start block 1 wide and a top block 0.6 wide, d = 0.85 + 0.3 = 1.15. The end points
    // lie 1.15 either side of the start block's centre, and the block enters 2.3 to the negative
    // side of the top block's centre.
    const float d = along(startBaseBlock->local_scale(), xOrZ) * 0.85f + along(size, xOrZ) * 0.5f;
    const engine::Vec3 base = baseBlock->local_position();
    engine::Vec3 end = base;
    end.y += yOffset;
    engine::Vec3 point_a = end, point_b = end;
    along(point_a, xOrZ) = along(startBaseBlock->local_position(), xOrZ) + d;
    along(point_b, xOrZ) = along(startBaseBlock->local_position(), xOrZ) - d;
    BlockScript& slider = script(block);
    slider.setPositions(point_a, point_b);
    engine::Vec3 enter = end;
    along(enter, xOrZ) = along(base, xOrZ) - 2 * d;
    block.set_local_position(enter);
    block.set_local_rotation(baseBlock->local_rotation());
    blockMat = colorController->BlockColor();
    slider.color = blockMat;
    blockSpeed = next_speed(blockSpeed, ScoreAndCashManager::Instance->currentScore, defaultBlockSpeed,
                            blockSpeedDelta, maxBlockSpeed, blockSpeedIncreaseScore, blockSpeedResetScore);
    slider.speed = blockSpeed;
    currentBlock = &block;
    slider.sliding = true;
    MeshUVAdjuster::CopyUVs(script(*baseBlock), slider);
}

void GameplayController::Tap() {
    const float u =
        std::abs(along(currentBlock->local_position(), xOrZ) - along(baseBlock->local_position(), xOrZ));
    // Half the summed sizes is the greatest centre distance at which the two still touch.
    const float v = (along(currentBlock->local_scale(), xOrZ) + along(baseBlock->local_scale(), xOrZ)) / 2;
    if (u > v) {
        currentBlock->set_active(false);
        if (engine::GameObject* piece =
                objectPooler->GetPooledObject(ObjectPoolItems::leftoverBlock, *currentBlock, true)) {
            piece->set_local_scale(currentBlock->local_scale());
            script(*piece).color = blockMat;
            MeshUVAdjuster::CopyUVs(script(*currentBlock), script(*piece));
        }
        play(tap);
        // Both flags clear before the raise, because a subscriber calling StartGame would be
        // turned away while isGameRunning is set.
        isInputActivated = false;
        isGameRunning = false;
        GameManager_1::Instance->GameOver.raise();
        return;
    }
    if (u < perfectDist)
        PerfectScore();
    else
        ChopBlock();
    // The landing must be finished by now: BringNewBlock flips xOrZ and copies the size of the new
    // baseBlock. It also reads the score as it stood before UpdateScore.
    BringNewBlock();
    cameraController->UpdatePos();
    ScoreAndCashManager::Instance->UpdateScore();
}

void GameplayController::PerfectScore() {
    BlockScript& block = script(*currentBlock);
    block.sliding = false;
    const engine::Vec3 base = baseBlock->local_position();
    engine::Vec3 at = currentBlock->local_position();
    // Both axes snap to the base, so small offsets do not add up over perfect landings.
    at.x = base.x;
    at.z = base.z;
    currentBlock->set_local_position(at);
    baseBlock = currentBlock;
    objectPooler->GetPooledObject(ObjectPoolItems::Perfectfx, at, true);
    play(perfect);
}

void GameplayController::ChopBlock() {
    play(tap);
    // For example, a = 0, e = 1 and b = 0.3 give c = 0.3 and s = 1. The block spans -0.2 to 0.8;
    // the piece gets size 0.3 at 0.65, the kept part size 0.7 at 0.15, and they meet at 0.5.
    const float a = along(baseBlock->local_position(), xOrZ);
    const float b = along(currentBlock->local_position(), xOrZ);
    const float c = std::abs(a - b);
    const float e = along(baseBlock->local_scale(), xOrZ);
    const float s = b >= a ? 1.0f : -1.0f;

    BlockScript& block = script(*currentBlock);
    engine::GameObject* piece = objectPooler->GetPooledObject(ObjectPoolItems::leftoverBlock, true);
    if (piece != nullptr) {
        engine::Vec3 piece_size = currentBlock->local_scale();
        along(piece_size, xOrZ) = c;
        piece->set_local_scale(piece_size);
        engine::Vec3 piece_at = currentBlock->local_position();
        along(piece_at, xOrZ) = a + s * (e + c) / 2;
        piece->set_local_position(piece_at);
        piece->set_local_rotation(currentBlock->local_rotation());
        script(*piece).color = blockMat;
    }

    engine::Vec3 kept_at = currentBlock->local_position();
    along(kept_at, xOrZ) = a + s * c / 2;
    currentBlock->set_local_position(kept_at);
    engine::Vec3 kept_size = currentBlock->local_scale();
    along(kept_size, xOrZ) = e - c;
    currentBlock->set_local_scale(kept_size);
    block.sliding = false;

    // This waits until both scales are set, since the adjusters read them. The argument order
    // differs by axis: when b >= a, the adjuster's first share goes to the falling piece along X
    // but to the kept block along Z, and b < a swaps them.
    if (piece != nullptr) {
        if (xOrZ)
            MeshUVAdjuster::AjustUVsforpiecesFromX(script(*baseBlock), script(*piece), block, b < a);
        else
            MeshUVAdjuster::AdjustUVsforpiecesFromZ(script(*baseBlock), block, script(*piece), b < a);
    }
    // The base changes last, since the cut and the texture points are worked out from the old one.
    baseBlock = currentBlock;
}
