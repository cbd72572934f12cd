#include "core/GameClock.h"

#include <exception>

#include "core/network.h"
#include "engine/Engine.h"
#include "platform/backend/Backend.h"
#include "platform/backend/ServerTime.h"

bool GameClock::fetch() {
    backend::Backend* running = backend::current();
    if (!running) return false;
    backend::Result answer;
    try {
        answer = running->client().get_server_time();
    } catch (const std::exception&) {
        return false;
    }
    const auto utc = answer.json.find("utcTime");
    if (!answer.is_success() || utc == answer.json.end() || !utc->is_string()) return false;
    today_inDate = utc->get<std::string>();
    fetched_at_seconds_ = engine::Engine::current().monotonic_time();
    return true;
}

std::string GameClock::clock_text(bool fetch_again) {
    engine::Engine& engine = engine::Engine::current();
    const std::string device_time = engine.device_clock().now_local().to_text();
    if (!network::reachable()) return device_time;
    if ((fetch_again || today_inDate.empty()) && !fetch()) return device_time;
    const auto fetched = backend::parse_utc_time(today_inDate);
    if (!fetched) return device_time;
    // The monotonic clock goes on while the app is in the background.
    const auto elapsed_seconds = static_cast<int64_t>(engine.monotonic_time() - fetched_at_seconds_);
    return engine.device_clock().utc_to_local(fetched->plus_seconds(elapsed_seconds)).to_text();
}

std::string GameClock::sever_time() { return clock_text(false); }

std::string GameClock::sever_time_walk() { return clock_text(true); }
