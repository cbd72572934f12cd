/*
 * Pays for the first press on the promotion and keeps its button hidden afterwards.
 * logo::game_down carries that state: game_down() sets it, and start() applies it when the
 * component starts.
 */
#include "shop/cash_win.h"

#include "core/RewardWords.h"
#include "core/buy_effect.h"
#include "core/logo.h"
#include "engine/object/GameObject.h"
#include "platform/Services.h"
#include "shop/ShopSettings.h"

namespace {

constexpr int install_reward = 50;

}  // namespace

void cash_win::start() {
    if (game_obj) game_obj->set_active(!logo::game_down);
}

void cash_win::game_down() {
    // Leaves before anything else, so a repeated press neither pays again nor opens the page.
    if (logo::game_down) return;
    logo::transaction([&] {
        logo::game_down = true;
        if (buy_effect::current)
            buy_effect::current->effect_start(
                sp[1],
                reward_words::amount(install_reward, reward_words::Currency::ruby, logo::language, "Ruby"));
        logo::ruby += install_reward;
    });
    // Has to follow the transaction, which sets the flag read here.
    if (game_obj) game_obj->set_active(!logo::game_down);
    if (platform::has_services() && platform::services().url) {
        platform::services().url->open(shop_settings::promoted_game_link);
    }
}
