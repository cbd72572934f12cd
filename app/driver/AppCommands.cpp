// background SECONDS, log, random next N..., repeat N COMMAND, screenshot PATH
#include "app/GameHost.h"
#include "app/driver/CommandRunner.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/OffscreenRenderer.h"

namespace app {

void add_app_commands(CommandRunner& runner) {
    runner.add("background", [&runner](const Command& c) {
        // A missing word reads as empty text, which parse_whole rejects, so "background" alone
        // gets the same error as a negative number; 0 is accepted.
        auto s = parse_whole(c.word(1));
        if (!s || *s < 0) return Reply::error("background takes whole seconds");
        runner.host().spend_time_in_background(*s);
        // One step follows at once, so the engine has moved on after the absence before the script
        // sees its "ok".
        runner.host().engine().step();
        return Reply::ok();
    });
    // A long run of one command (thousands of writes, say) without a script of thousands of lines.
    runner.add("repeat", [&runner](const Command& c) {
        auto times = parse_whole(c.word(1));
        // At least one pass is required, so the reply below is always a real answer from the
        // repeated command.
        if (!times || *times < 1 || *times > 100000 || c.size() < 3)
            return Reply::error("repeat takes 1 to 100000 times and a command");
        Reply last;
        for (long long i = 0; i < *times; ++i) {
            // Goes through the full run, so every pass collects its own faults and quit request.
            // "repeat 3 clock add 60" runs "clock add 60" three times and moves the clock by 180
            // seconds.
            last = runner.run(c.rest_from(2));
            // An error or a quit ends the loop early and becomes the answer; answers of earlier
            // passes are dropped.
            if (last.kind != Reply::Kind::value) break;
        }
        return last;
    });
    runner.add("log", [&runner](const Command&) {
        std::string joined;
        // The lines are joined with " | " into one, so a log with nothing new still answers with a
        // single empty line.
        for (const auto& line : runner.host().engine().log().take_new_lines()) {
            if (!joined.empty()) joined += " | ";
            joined += line;
        }
        return Reply::value(joined);
    });
    runner.add("screenshot", [&runner](const Command& c) {
        if (c.size() < 2) return Reply::error("screenshot takes PATH");
        engine::Engine& engine = runner.host().engine();
        engine::OffscreenRenderer renderer(static_cast<int>(engine.screen_size().x),
                                           static_cast<int>(engine.screen_size().y));
        renderer.present(engine::build_draw_list(engine));
        std::string error;
        // The path is the rest of the line, so it may contain spaces.
        if (!renderer.save_png(c.rest_from(1), error)) return Reply::error(error);
        return Reply::ok();
    });
    runner.add("random", [&runner](const Command& c) {
        if (c.word(1) != "next" || c.size() < 3) return Reply::error("random takes next N...");
        // All words are parsed before any is queued: "random next 3 x" fails without leaving the 3
        // in the queue.
        std::vector<int> values;
        for (size_t i = 2; i < c.size(); ++i) {
            auto v = parse_whole(c.word(i));
            if (!v) return Reply::error("random next takes whole numbers");
            values.push_back(static_cast<int>(*v));
        }
        for (int v : values) runner.host().engine().random().queue_next(v);
        return Reply::ok();
    });
}

}  // namespace app
