#pragma once
// What the opening uses of the backend until the local backend service is in the tree: the game-log
// insert. Stand-in: the engine-log line "game log TYPE NAME=VALUE".
#include <functional>
#include <string>

#include "engine/core/Log.h"

struct BackendHooks {
    // One game-log entry of `type` with one integer value. Failures are the caller's to swallow.
    static inline std::function<void(const std::string& type, const std::string& name, int value)>
        insert_game_log = [](const std::string& type, const std::string& name, int value) {
            engine::log("game log " + type + " " + name + "=" + std::to_string(value));
        };
};
