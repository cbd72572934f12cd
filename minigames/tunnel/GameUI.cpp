/*
 * Refreshes the HUD score from the live GameManager and hands each press on the tap area to its
 * steer(). While no GameManager instance is set, both do nothing and the old score text stays.
 */
#include "minigames/tunnel/GameUI.h"

#include <string>

#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "minigames/tunnel/GameManager.h"

namespace TunnelGame {

void GameUI::start() {
    sound_script::PlayAudioClip(bgm, bgm.name(), "bgm", 0.5f, true);
    logo::scene = "game";
    engine::Engine::current().clock().set_time_scale(1);
}

void GameUI::UpdateUI() {
    if (GameManager::Instance && currentScoreText) {
        currentScoreText->text = std::to_string(GameManager::Instance->CurrentScore);
    }
}

void TapArea::on_pointer_down(engine::PointerEventData&) {
    if (GameManager::Instance) GameManager::Instance->steer();
}

}  // namespace TunnelGame
