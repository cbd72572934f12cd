// The double-experience hour: measured on the game clock from its stored start, so that it runs on
// across visits of the room and restarts of the game.
#include "core/GameClock.h"
#include "core/logo.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "shop/rules/exp_countdown.h"
#include "shop/shop.h"

engine::Routine shop::exp_time() {
    std::optional<engine::DateTime> base = engine::DateTime::parse(GameClock::sever_time());
    const std::optional<engine::DateTime> began = engine::DateTime::parse(std::string(logo::exp_time));
    room::set_shown(exp_icon, true);
    if (exp_fill) exp_fill->fill_amount = 1;
    // An hour whose start can't be read has nothing left to run.
    int64_t minutes = base && began ? shop_rules::exp_tick(base->seconds_since(*began)).minutes : 61;
    logo::exp_num = 2;
    while (minutes <= 60) {
        const shop_rules::ExpTick tick = shop_rules::exp_tick(base->seconds_since(*began));
        minutes = tick.minutes;
        if (exp_fill) exp_fill->fill_amount = tick.fill;
        if (time_txt) time_txt->text = tick.text;
        // Each tick is one minute on: the clock is read once, when the hour is taken up.
        base = base->plus_seconds(60);
        if (minutes == 60) break;
        co_await engine::seconds(60.0);
    }
    logo::transaction([&] {
        logo::exp_num = 1;
        logo::exp_time = "";
    });
    room::set_shown(exp_icon, false);
}
