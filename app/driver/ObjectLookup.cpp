#include "app/driver/ObjectLookup.h"

namespace app {

engine::GameObject* object_named(engine::Engine& engine, const std::string& name) {
    if (auto* active = engine.find(name)) return active;
    return engine.find_any(name);
}

}  // namespace app
