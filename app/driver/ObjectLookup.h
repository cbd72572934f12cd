#pragma once
// Finding the objects a command names.
#include <string>

#include "engine/Engine.h"

namespace app {

// Any object by name, hidden ones included; null when none has that name.
engine::GameObject* object_named(engine::Engine& engine, const std::string& name);

}  // namespace app
