/*
 * Each press starts two routines that meet only in the static shar_result: one opens the share
 * sheet, whose callback writes the outcome, and the other polls for it and pays.
 */
#include "shop/Sns_share.h"

#include "core/RewardWords.h"
#include "core/buy_effect.h"
#include "core/logo.h"
#include "platform/Services.h"
#include "shop/ShopSettings.h"
#include "shop/shop.h"

namespace {

constexpr int share_reward = 100;

}  // namespace

void Sns_share::sns_btn() {
    // Must be cleared before the poll starts, or the "Shared" of an earlier press would end the
    // new poll at once.
    shar_result = "";
    start_routine(TakeScreenshotAndShare());
    // Stops the poll of an earlier press, so that two of them never wait for the same result.
    if (check_ani) check_ani.stop();
    check_ani = start_routine(check());
}

engine::Routine Sns_share::TakeScreenshotAndShare() {
    co_await engine::end_of_frame();
    const char* link =
        logo::language == "Korean" ? shop_settings::share_link_korean : shop_settings::share_link;
    if (!platform::has_services() || !platform::services().share) co_return;
    platform::services().share->share_link(link, [](const platform::ShareOutcome& outcome) {
        shar_result = std::string(platform::share_outcome_name(outcome));
    });
}

engine::Routine Sns_share::check() {
    while (true) {
        if (shar_result == "Shared") {
            if (logo::sns_share_num == 0) {
                // The once-only mark and the rubies change in one transaction, so neither is
                // recorded apart from the other.
                logo::transaction([&] {
                    logo::sns_share_num = 1;
                    logo::ruby += share_reward;
                });
                if (buy_effect::current && shop::current) {
                    buy_effect::current->effect_start(
                        shop::current->sp[10],
                        reward_words::amount(share_reward, reward_words::Currency::ruby, logo::language,
                                             " Ruby"));
                }
            }
            break;
        }
        // An "Unknown" outcome matches neither test, so the poll goes on.
        if (shar_result == "NotShared") break;
        co_await engine::seconds(0.1);
    }
    // The poll is over, so the next press finds no handle to stop.
    check_ani = {};
}
