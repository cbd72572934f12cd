/*
 * Looks up a handler by the line's first word, runs it, and then settles the final answer from
 * what the engine reports, with an error outranking a quit and a quit outranking a value.
 */
#include "app/driver/CommandRunner.h"

#include "app/GameHost.h"

namespace app {

CommandRunner::CommandRunner(GameHost& host) : host_(host) {
    add_frame_commands(*this);
    add_object_commands(*this);
    add_input_commands(*this);
    add_clock_commands(*this);
    add_app_commands(*this);
    add_pref_commands(*this);
    add_backend_commands(*this);
    add_platform_commands(*this);
}

Reply CommandRunner::run(const std::string& line) {
    Command command(line);
    auto it = handlers_.find(command.name());
    if (it == handlers_.end()) return Reply::error("unknown command " + command.name());
    engine::Engine& engine = host_.engine();
    Reply reply;
    try {
        reply = it->second(command);
    } catch (const std::exception& e) {
        // An exception from a handler becomes an error reply, so it does not end the driver.
        reply = Reply::error(e.what());
    }
    // The faults are taken even when the reply is already an error, so they do not spill over into
    // the next command's answer.
    if (auto faults = engine.take_faults(); !faults.empty() && reply.kind != Reply::Kind::error) {
        reply = Reply::error(faults.front());
    }
    if (engine.quit_requested() && reply.kind != Reply::Kind::error) reply = Reply::quit();
    return reply;
}

}  // namespace app
