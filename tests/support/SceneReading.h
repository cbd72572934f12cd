#pragma once
// What the scene fixtures read off a running engine: an object's text by name, and the engine log's
// lines with a prefix since the last look.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace scene_reading {

// The text of the object of that name, shown or hidden; "(none)" or "(no text)" where there is none.
inline std::string text_of(const engine::Engine& engine, std::string_view name) {
    engine::GameObject* o = engine.find_any(name);
    if (!o) return "(none)";
    auto* t = o->get_component<engine::Text>();
    return t ? t->text : "(no text)";
}

// The log lines starting with `prefix` written since the last call; `read` keeps where that was.
inline std::vector<std::string> new_log_lines(engine::Engine& engine, size_t& read, std::string_view prefix) {
    std::vector<std::string> found;
    const auto& lines = engine.log().all_lines();
    for (size_t i = read; i < lines.size(); ++i) {
        if (lines[i].starts_with(prefix)) found.push_back(lines[i]);
    }
    read = lines.size();
    return found;
}

}  // namespace scene_reading
