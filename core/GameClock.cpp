/*
 * Gives out the current time as text, counted on from the last server answer where there is one.
 * Both readers go through clock_text, which may start a fetch but formats whatever today_inDate
 * and fetched_at_seconds_ hold at that moment. The fetch's handler writes those two together,
 * because the elapsed time is measured from the one and added to the other.
 */
#include "core/GameClock.h"

#include <optional>

#include "core/network.h"
#include "engine/Engine.h"
#include "platform/backend/Backend.h"
#include "platform/backend/ServerTime.h"

namespace {
// The fetch on its way, if any.
std::optional<engine::Later<bool>>& asking() {
    static std::optional<engine::Later<bool>> fetch;
    return fetch;
}
}  // namespace

engine::Later<bool> GameClock::fetch_server_time() {
    // Callers that arrive during a fetch share its result, so no second request goes out.
    if (asking()) return *asking();
    backend::Backend* running = backend::current();
    if (!running || !network::reachable()) return engine::Later<bool>::filled(false);
    engine::Later<bool> fetched;
    // Stored before the request, so that a handler run at once still finds it to clear; a finished
    // fetch left here would be handed to every later caller.
    asking() = fetched;
    running->client().get_server_time().then([fetched](const backend::Result& answer) {
        asking().reset();
        const auto utc = answer.json.find("utcTime");
        const bool read = answer.is_success() && utc != answer.json.end() && utc->is_string() &&
                          backend::parse_utc_time(utc->get<std::string>());
        if (read) {
            today_inDate = utc->get<std::string>();
            fetched_at_seconds_ = engine::Engine::current().monotonic_time();
        }
        fetched.fill(read);
    });
    return fetched;
}

std::string GameClock::clock_text(bool fetch_again) {
    engine::Engine& engine = engine::Engine::current();
    const std::string device_time = engine.device_clock().now_local().to_text();
    if (!network::reachable()) return device_time;
    if (fetch_again || today_inDate.empty()) fetch_server_time();
    const auto fetched = backend::parse_utc_time(today_inDate);
    if (!fetched) return device_time;
    // The monotonic clock goes on while the app is in the background.
    const auto elapsed_seconds = static_cast<int64_t>(engine.monotonic_time() - fetched_at_seconds_);
    // Seconds are added in UTC, before the zone shift: 23:59:50 with 25 seconds elapsed gives
    // 00:00:15 of the next day, then the local text.
    return engine.device_clock().utc_to_local(fetched->plus_seconds(elapsed_seconds)).to_text();
}

std::string GameClock::sever_time() { return clock_text(false); }

std::string GameClock::sever_time_walk() { return clock_text(true); }
