#pragma once
// Runs a driver script (its syntax: ScriptReader.h) and prints each answer a
// line. At the first answer that does not meet its line's expectation it
// prints "error: line N: COMMAND: answered X, expected Y" instead and stops
// with exit code 1. The game quitting ends the script: it must say so
// ("-> quit"), and a command after it fails.
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "app/Options.h"
#include "app/driver/Command.h"

namespace app {

// Runs one command on the game; nullopt when the game process has ended.
using AskGame = std::function<std::optional<Reply>(const std::string& command)>;

int check_script(std::istream& script, std::ostream& out, const AskGame& ask);

// check_script on a game process started with these options.
int run_script(const Options& options, std::istream& script, std::ostream& out);

}  // namespace app
