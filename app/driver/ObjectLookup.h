#pragma once
// Finding the objects a command names.
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace app {

// Any object by name, hidden ones included; null when none has that name.
engine::GameObject* object_named(engine::Engine& engine, const std::string& name);

// The text an object shows: its input field's, its own label's or the first label below it; none when
// it has no text at all.
std::optional<std::string> shown_text(engine::GameObject& o);

}  // namespace app
