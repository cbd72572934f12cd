/*
 * Finds objects by name and reads their text, each time trying a preferred source before a wider
 * one.
 */
#include "app/driver/ObjectLookup.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace app {

engine::GameObject* object_named(engine::Engine& engine, const std::string& name) {
    // An active object wins over a hidden one of the same name.
    if (auto* active = engine.find(name)) return active;
    return engine.find_any(name);
}

std::optional<std::string> shown_text(engine::GameObject& o) {
    if (auto* field = o.get_component<engine::InputField>()) return field->text();
    auto* t = o.get_component<engine::Text>();
    if (!t) t = o.get_component_in_children<engine::Text>(true);
    if (!t) return std::nullopt;
    return t->text;
}

}  // namespace app
