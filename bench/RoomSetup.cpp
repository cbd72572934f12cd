#include "RoomSetup.h"

#include <unistd.h>

#include <string>

#include "core/EncryptedPlayerPrefs.h"

namespace bench {

namespace {

app::Options options_for(const std::filesystem::path& folder, const std::string& first_scene, int width,
                         int height) {
    app::Options options;
    options.headless = true;
    options.data_dir = folder;
    options.device_time = engine::DateTime{2026, 3, 1, 10, 0, 0};
    options.first_scene = first_scene;
    options.screen_width = width;
    options.screen_height = height;
    return options;
}

}  // namespace

RoomSetup::RoomSetup()
    : folder_(std::filesystem::temp_directory_path() / ("fenlowe-bench-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(folder_);
    app::GameHost boot(options_for(folder_, "", 1080, 1920));
    boot.engine().run_seconds(2);
    // Written through their tags as the game writes them: a value without its tag reads as unset, and
    // the room would open as a first start's, with no pets and the login over it. The day's
    // attendance and missions are settled, so no card opens over the room.
    EncryptedPlayerPrefs::SetInt("Dog_First", 1);
    EncryptedPlayerPrefs::SetInt("Cat_First", 1);
    EncryptedPlayerPrefs::SetString("Dogname", "Bori");
    EncryptedPlayerPrefs::SetString("Catname", "Nabi");
    EncryptedPlayerPrefs::SetString("Login_type", "uuid");
    EncryptedPlayerPrefs::SetString("Nickname", "Bori");
    EncryptedPlayerPrefs::SetString("daily_check_date", "2026-03-01-09-00-00");
    for (const char* pet : {"Dog", "Cat"}) {
        const std::string prefix = pet;
        EncryptedPlayerPrefs::SetString(prefix + "_mission_date", "2026-03-01-09-00-00");
        EncryptedPlayerPrefs::SetString(prefix + "_mission", "multi_run");
        EncryptedPlayerPrefs::SetInt(prefix + "_mission_num", 5);
    }
}

RoomSetup::~RoomSetup() {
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
