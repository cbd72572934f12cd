// frames N, wait SECONDS, until NAME active|inactive SECONDS, until NAME text SECONDS TEXT
#include <chrono>
#include <thread>

#include "app/GameHost.h"
#include "app/driver/CommandRunner.h"
#include "app/driver/ObjectLookup.h"

namespace app {

namespace {
// One hour of game time at most per command: a script that means more says so in several steps, and a
// mistyped count answers at once instead of running for days.
constexpr long long max_seconds = 3600;
const std::string seconds_range = "seconds from 0 to " + std::to_string(max_seconds);
const std::string until_usage =
    "until takes NAME active|inactive SECONDS or NAME text SECONDS TEXT, " + seconds_range;
}  // namespace

void add_frame_commands(CommandRunner& runner) {
    runner.add("frames", [&runner](const Command& c) {
        // Frames of the active scene's rate: an hour is 180000 of the room's and 216000 of a mini-game's.
        engine::Engine& engine = runner.host().engine();
        const long long max_frames = max_seconds * engine.clock().frames_per_second();
        auto n = parse_whole(c.word(1));
        if (!n || *n < 0 || *n > max_frames)
            return Reply::error("frames takes a whole number from 0 to " + std::to_string(max_frames));
        engine.run_frames(static_cast<int>(*n));
        return Reply::ok();
    });
    runner.add("wait", [&runner](const Command& c) {
        auto s = parse_decimal(c.word(1));
        if (!s || !(*s >= 0 && *s <= max_seconds)) return Reply::error("wait takes " + seconds_range);
        runner.host().engine().run_seconds(*s);
        return Reply::ok();
    });
    runner.add("until", [&runner](const Command& c) {
        const std::string& name = c.word(1);
        const std::string& state = c.word(2);
        auto limit = parse_decimal(c.word(3));
        const bool by_text = state == "text";
        if (name.empty() || (state != "active" && state != "inactive" && !by_text) ||
            (by_text && c.size() < 5) || !limit || !(*limit >= 0 && *limit <= max_seconds)) {
            return Reply::error(until_usage);
        }
        engine::Engine& engine = runner.host().engine();
        const std::string wanted_text = by_text ? c.rest_from(4) : "";
        auto reached = [&] {
            auto* o = object_named(engine, name);
            if (by_text) return o && o->active_in_hierarchy() && shown_text(*o) == wanted_text;
            bool active = o && o->active_in_hierarchy();
            return active == (state == "active");
        };
        // What a served game waits for comes from other processes, which run in real time: such a wait
        // lets real time keep up with the game's, so the limit means the same to every process.
        const bool served = runner.host().backend().local_service() == nullptr;
        const double deadline = engine.clock().time() + *limit;
        while (!reached()) {
            if (engine.clock().time() >= deadline) {
                const std::string wanted = by_text ? "showing " + wanted_text : state;
                return Reply::error(name + " is not " + wanted + " after " + c.word(3) + " s");
            }
            if (served) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            engine.step();
            if (engine.quit_requested()) return Reply::quit();
        }
        return Reply::ok();
    });
}

}  // namespace app
