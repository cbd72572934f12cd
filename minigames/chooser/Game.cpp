/*
 * Turns a press in the chooser into a scene change: the button's object name is looked up in a
 * fixed table, and the build index found there goes to the loader. The live chooser registers
 * itself as current in awake and withdraws in on_destroy.
 */
#include "minigames/chooser/Game.h"

#include <array>
#include <utility>

#include "core/SceneIndex.h"
#include "core/loading.h"
#include "core/logo.h"
#include "engine/Engine.h"
#include "home/HomeSceneParts.h"

namespace {

constexpr std::array<std::pair<std::string_view, int>, 12> games{{
    {"poo_game", scene_index::poo_dodge},
    {"card_game", scene_index::card_match},
    {"mole_game", scene_index::whack_a_mole},
    {"3matching", scene_index::match_three},
    {"zigzag", scene_index::tunnel},
    {"avoid", scene_index::bullet_dodge},
    {"left_right", scene_index::left_right_sort},
    {"top", scene_index::stacking},
    {"carchase", scene_index::car_chase},
    {"airplane", scene_index::orbit},
    {"ice", scene_index::ice_cup},
    {"2048", scene_index::game_2048},
}};

}  // namespace

void Game::game_btn(engine::GameObject& btn) {
    // Stamped before the loader is called, while the room is still the scene being left.
    logo::last_time = engine::Engine::current().device_clock().now_local().to_text();
    if (auto index = build_index_of(btn.name())) loading::open(*index);
}

void Game::awake() { current = this; }

void Game::on_destroy() {
    // Withdraws only its own registration, so a chooser that has awoken in the meantime stays
    // current.
    if (current == this) current = nullptr;
}

std::optional<int> Game::build_index_of(std::string_view button_name) {
    for (const auto& [name, index] : games) {
        if (name == button_name) return index;
    }
    return std::nullopt;
}

void Game::extend_home_scene() {
    HomeSceneExtensions::add(
        [](HomeSceneParts& parts) { parts.scene.create("Game", &parts.canvas).add_component<Game>(); });
}
