#pragma once
// What a script line says its command must answer, and the check of an
// answer against it. An expectation that begins with "error:" expects the
// command to fail; any other expects it to succeed, and only an error answer
// meets an error expectation.
#include <optional>
#include <string>
#include <vector>

#include "app/driver/Command.h"

namespace app {

struct Expectation {
    enum class Kind {
        success,   // nothing written: any answer but an error or the game quitting
        answer,    // "-> TEXT", or "->" and a block of "|" lines: exactly these lines
        contains,  // "~> TEXT": some line of the answer holds TEXT
    };
    Kind kind = Kind::success;
    std::vector<std::string> lines;

    bool expects_error() const;
};

// Why the reply does not meet the expectation ("answered X, expected Y"), or
// nullopt when it does.
std::optional<std::string> mismatch(const Expectation& expectation, const Reply& reply);

}  // namespace app
