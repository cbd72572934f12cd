/*
 * Turns the game clock's date, or the device's local time when that text does not parse, into a
 * season that picks the background sprite and the shared fall_num.
 */
#include "core/back_check.h"

#include "core/GameClock.h"
#include "core/season_table.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"

void back_check::start() {
    const auto today = engine::DateTime::parse(GameClock::sever_time());
    const Season season = season_of(today ? *today : engine::Engine::current().device_clock().now_local());
    fall_num = season.fall_num;
    for (engine::Image* img : back_img) {
        if (img) img->sprite = back_sp[static_cast<size_t>(season.background)];
    }
}
