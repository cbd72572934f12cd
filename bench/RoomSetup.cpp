/*
 * Prepares a data folder holding a returning player's profile and starts games on it. The
 * constructor boots a game once on an emptied folder and then writes the profile; each later start
 * opens a new game on the same folder. The destructor deletes the folder, so a setup has to
 * outlive the games it started.
 */
#include "RoomSetup.h"

#include <unistd.h>

#include <string>

#include "tests/support/ReturningPlayer.h"

namespace bench {

namespace {

app::Options options_for(const std::filesystem::path& folder, const std::string& first_scene, int width,
                         int height) {
    app::Options options = headless_game(folder);
    options.first_scene = first_scene;
    options.screen_width = width;
    options.screen_height = height;
    return options;
}

}  // namespace

RoomSetup::RoomSetup()
    : folder_(std::filesystem::temp_directory_path() / ("fenlowe-bench-" + std::to_string(getpid()))) {
    // The name is unique only among running processes; an earlier one with the same id may have
    // left its folder behind.
    std::filesystem::remove_all(folder_);
    app::GameHost boot(options_for(folder_, "", 1080, 1920));
    boot.engine().run_seconds(2);
    write_returning_player();
}

RoomSetup::~RoomSetup() {
    // With an error code a failed removal is ignored; an exception leaving a destructor would end
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::unique_ptr<app::GameHost> RoomSetup::start(const std::string& first_scene, int width, int height) const {
    return start_in(folder_, first_scene, width, height);
}

std::unique_ptr<app::GameHost> RoomSetup::start_in(const std::filesystem::path& folder,
                                                   const std::string& first_scene, int width, int height) {
    return std::make_unique<app::GameHost>(options_for(folder, first_scene, width, height));
}

TreeCounts count_tree(const engine::Engine& engine) {
    TreeCounts counts;
    for (engine::GameObject* root : engine.draw_roots()) {
        root->visit_depth_first([&](const engine::GameObject& o) {
            ++counts.objects;
            if (o.active_in_hierarchy()) ++counts.active;
            counts.components += static_cast<int>(o.components().size());
            return true;
        });
    }
    return counts;
}

}  // namespace bench
