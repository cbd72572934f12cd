/*
 * Turns a finished run into its result: the score and the drops counter become coins, then coins
 * and record flag go to the frame in one transaction.
 */
#include "minigames/tunnel/OverUI.h"

#include <string>

#include "core/logo.h"
#include "engine/ui/Text.h"
#include "minigames/frame/coin_calculate.h"
#include "minigames/frame/game_manager.h"
#include "minigames/tunnel/GameManager.h"
#include "minigames/tunnel/tunnel_rules.h"

namespace TunnelGame {

void OverUI::on_enable() {
    const GameManager* game = GameManager::Instance;
    if (!game) return;
    const int score = game->CurrentScore;
    scoreText->text = std::to_string(score);
    const int coins =
        coin_calculate::coin_sum(rules::raw_coins(game->DropsCollected(), score), *coin_plus_text);
    coinsAmountText->text = std::to_string(coins);
    // Compared before the transaction overwrites game_zigzag, so the frame still learns of the
    // record.
    const bool best = logo::game_zigzag < score;
    logo::transaction([&] {
        if (best) logo::game_zigzag = score;
        if (game_manager::scrip)
            game_manager::scrip->game_value("zigzag", coins, *coinsAmountText, *video_btn, coin_sound, best);
    });
}

}  // namespace TunnelGame
