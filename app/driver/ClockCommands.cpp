// clock, clock set T, clock add SECONDS, clock true (the unmoved UTC clock)
#include "app/GameHost.h"
#include "app/driver/CommandRunner.h"
#include "engine/core/WholeNumber.h"

namespace app {

void add_clock_commands(CommandRunner& runner) {
    runner.add("clock", [&runner](const Command& c) {
        engine::DeviceClock& clock = runner.host().engine().device_clock();
        if (c.size() == 1) return Reply::value(clock.now_local().to_text());
        if (c.word(1) == "set") {
            auto t = engine::DateTime::parse(c.word(2));
            if (!t) return Reply::error("clock set takes yyyy-MM-dd-HH-mm-ss");
            clock.set_local(*t);
            return Reply::ok();
        }
        if (c.word(1) == "add") {
            // The moved clock must stay a time the clocks can show, which also keeps the sum in range.
            const int64_t now = clock.local_epoch_seconds();
            auto s = engine::parse_whole_number(c.word(2), engine::DateTime::earliest_epoch_seconds - now,
                                                engine::DateTime::latest_epoch_seconds - now);
            if (!s)
                return Reply::error("clock add takes whole seconds that keep the clock within 1970 to 9999");
            clock.add_seconds(*s);
            return Reply::ok();
        }
        if (c.word(1) == "true" && c.size() == 2) return Reply::value(runner.host().true_utc().to_text());
        return Reply::error("clock takes nothing, set T or add SECONDS");
    });
}

}  // namespace app
