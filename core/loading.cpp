/*
 * Carries a scene change through the loader scene: open records the wanted index and loads the
 * loader, whose start sets screen size and fonts and then runs Load. Load reads the index back
 * from the static Loadlevel, which survives the change of scene.
 */
#include "core/loading.h"

#include <cmath>

#include "core/in_language.h"
#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

long loading::progress_percent(float progress) {
    // lrint rounds halves to the even number in the default rounding mode.
    return std::lrint(static_cast<double>(progress) * 100.0);
}

std::string loading::progress_text(float progress, const std::string& language) {
    const std::string_view word =
        for_language(language, "로딩 중...", "ロード中...", "Loading...", "กำลังโหลด...");
    return std::string(word) + std::to_string(progress_percent(progress)) + "%";
}

void loading::open(int build_index) {
    if (!engine::Engine::current().scenes().has_scene(build_index)) {
        engine::log("error: no scene at build index " + std::to_string(build_index));
        return;
    }
    // Set only after the check, so a refused index leaves the previous one in place.
    Loadlevel = build_index;
    engine::Engine::current().scenes().load("loading");
}

void loading::start() {
    auto& engine = engine::Engine::current();
    int w = logo::width, h = logo::height;
    // A stored size with a zero or negative side is ignored and the current screen size stays.
    if (w > 0 && h > 0) engine.set_screen_size({static_cast<float>(w), static_cast<float>(h)});
    change_txt();
    start_routine(Load());
}

void loading::change_txt() {
    const std::string& font = logo::language == "Japanese" ? japan_font : basic_font;
    for (engine::GameObject* root : engine::Engine::current().active_scene().root_objects()) {
        for (engine::Text* text : root->get_components_in_children<engine::Text>(true)) text->font = font;
    }
}

engine::Routine loading::Load() {
    co_await engine::next_frame();
    auto operation = engine::Engine::current().scenes().load_async(Loadlevel);
    // Holds the loaded scene back until the label has shown 90%.
    operation->allow_scene_activation = false;
    const std::string language = logo::language;
    while (!operation->is_done) {
        if (progressLabel) progressLabel->text = progress_text(operation->progress, language);
        // Rounding matters here: 0.9f is slightly below 0.9, so truncating its percentage would
        // give 89 and miss this test.
        if (progress_percent(operation->progress) == 90) operation->allow_scene_activation = true;
        co_await engine::next_frame();
    }
}
