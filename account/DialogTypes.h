#pragma once
// The system dialog's questions: each type's text in the player's language and whether the player may
// close it. The "account" text names the settings' contact address, which a suspended player writes
// to. "update", "account", "network" and "check" have no close button: they stay until the game
// quits or another type replaces them.
#include <optional>
#include <string>

namespace dialog_types {

struct Question {
    std::string text;
    bool closable = false;
};

// The question of a type; none for a type outside the table.
std::optional<Question> question(const std::string& type, const std::string& language);

}  // namespace dialog_types
