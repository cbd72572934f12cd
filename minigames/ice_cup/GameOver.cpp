/*
 * Ends a round when the cube reaches the floor: it removes the cube, fills the result panel and
 * hands the coins to the frame. The scene has to fill result before then, since its pointers are
 * followed here.
 */
#include "minigames/ice_cup/GameOver.h"

#include "core/in_language.h"
#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "minigames/frame/coin_calculate.h"
#include "minigames/frame/game_manager.h"
#include "minigames/ice_cup/Vars.h"
#include "minigames/ice_cup/ice_rules.h"

void GameOver::on_trigger_enter_2d(engine::Collider2D& other) {
    engine::GameObject& o = other.game_object();
    // A cube already marked for destruction is passed over, so one fall pays once.
    if (o.name().find("ball") == std::string::npos || o.marked_for_destruction()) return;
    sound_script::PlayAudioClip(gameOverSound, gameOverSound.name(), "sound", 1.0f, false);
    engine::Engine::current().destroy(o);
    result.headline->text = in_language("얼음이 떨어졌어요!", "", "The ice fell!");
    result.panel->set_active(true);
    result.score->text = std::to_string(Vars::score);
    // Three landings make 25.5, cut to 25 before the level bonus comes in.
    int coins = coin_calculate::coin_sum(ice_rules::raw_coins(Vars::score), *result.level_bonus);
    game_manager::scrip->game_value("ice", coins, *result.coins, *result.video_btn, std::nullopt, true);
}
