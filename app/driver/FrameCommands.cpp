// frames N, wait SECONDS, until NAME active|inactive SECONDS, until NAME text SECONDS TEXT,
// until log SECONDS TEXT (a log line holds TEXT), until pref KEY SECONDS TEXT (the text preference holds it)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "app/GameHost.h"
#include "app/driver/CommandRunner.h"
#include "app/driver/ObjectLookup.h"
#include "core/EncryptedPlayerPrefs.h"

namespace app {

namespace {
// One hour of game time at most per command: a script that means more says so in several steps, and a
// mistyped count answers at once instead of running for days.
constexpr long long max_seconds = 3600;
const std::string seconds_range = "seconds from 0 to " + std::to_string(max_seconds);
const std::string until_usage =
    "until takes NAME active|inactive SECONDS, NAME text SECONDS TEXT, log SECONDS TEXT or pref KEY SECONDS "
    "TEXT, " +
    seconds_range;

// What a served game waits for comes from other processes and the network, which run in real time: its
// frames keep pace with real time, so a wait or a limit means the same to every process.
bool served(CommandRunner& runner) { return runner.host().backend().local_service() == nullptr; }

// One frame, after a frame's real time on a served game.
void step(CommandRunner& runner) {
    engine::Engine& engine = runner.host().engine();
    if (served(runner))
        std::this_thread::sleep_for(std::chrono::microseconds(engine.clock().next_frame_us()));
    engine.step();
}

}  // namespace

void add_frame_commands(CommandRunner& runner) {
    runner.add("frames", [&runner](const Command& c) {
        // Frames of the active scene's rate: an hour is 180000 of the room's and 216000 of a mini-game's.
        engine::Engine& engine = runner.host().engine();
        const long long max_frames = max_seconds * engine.clock().frames_per_second();
        auto n = parse_whole(c.word(1));
        if (!n || *n < 0 || *n > max_frames)
            return Reply::error("frames takes a whole number from 0 to " + std::to_string(max_frames));
        for (long long frame = 0; frame < *n && !engine.quit_requested(); ++frame) step(runner);
        return Reply::ok();
    });
    runner.add("wait", [&runner](const Command& c) {
        auto s = parse_decimal(c.word(1));
        if (!s || !(*s >= 0 && *s <= max_seconds)) return Reply::error("wait takes " + seconds_range);
        // Whole frames until the time has run, at whatever rate each frame's scene asks for.
        engine::Engine& engine = runner.host().engine();
        const int64_t until_us = engine.clock().real_us() + std::llround(*s * 1e6);
        while (engine.clock().real_us() < until_us && !engine.quit_requested()) step(runner);
        return Reply::ok();
    });
    runner.add("until", [&runner](const Command& c) {
        engine::Engine& engine = runner.host().engine();
        // What is awaited, read from the command: the limit's word and why it was not reached.
        std::function<bool()> reached;
        std::string limit_word, missed;
        if (c.word(1) == "log" && c.size() >= 4) {
            limit_word = c.word(2);
            const std::string text = c.rest_from(3);
            reached = [&engine, text] {
                const auto& lines = engine.log().all_lines();
                return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                    return line.find(text) != std::string::npos;
                });
            };
            missed = "no log line holds " + text;
        } else if (c.word(1) == "pref" && c.size() >= 5) {
            limit_word = c.word(3);
            const std::string key = c.word(2), text = c.rest_from(4);
            reached = [key, text] {
                return EncryptedPlayerPrefs::GetString(key).find(text) != std::string::npos;
            };
            missed = key + " does not hold " + text;
        } else {
            const std::string name = c.word(1), state = c.word(2);
            const bool by_text = state == "text";
            if (name.empty() || (state != "active" && state != "inactive" && !by_text) ||
                (by_text && c.size() < 5))
                return Reply::error(until_usage);
            limit_word = c.word(3);
            const std::string wanted_text = by_text ? c.rest_from(4) : "";
            reached = [&engine, name, state, by_text, wanted_text] {
                auto* o = object_named(engine, name);
                if (by_text) return o && o->active_in_hierarchy() && shown_text(*o) == wanted_text;
                bool active = o && o->active_in_hierarchy();
                return active == (state == "active");
            };
            missed = name + " is not " + (by_text ? "showing " + wanted_text : state);
        }
        auto limit = parse_decimal(limit_word);
        if (!limit || !(*limit >= 0 && *limit <= max_seconds)) return Reply::error(until_usage);
        const double deadline = engine.clock().time() + *limit;
        while (!reached()) {
            if (engine.clock().time() >= deadline)
                return Reply::error(missed + " after " + limit_word + " s");
            step(runner);
            if (engine.quit_requested()) return Reply::quit();
        }
        return Reply::ok();
    });
}

}  // namespace app
