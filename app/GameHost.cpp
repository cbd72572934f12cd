#include "app/GameHost.h"

#include "app/SceneTable.h"

namespace app {

namespace {

engine::EngineConfig config_from(const Options& o) {
    engine::EngineConfig config;
    config.seed = o.seed;
    if (o.device_time) config.device_start_local = *o.device_time;
    config.data_dir = o.data_dir;
    if (!o.language.empty()) config.system_language = o.language;
    return config;
}

}  // namespace

GameHost::GameHost(const Options& options) : options_(options) {
    engine_ = std::make_unique<engine::Engine>(config_from(options_));
    engine_->log().set_echo(!options_.headless);
    register_scenes(engine_->scenes());
    int first = 0;
    if (!options_.first_scene.empty()) {
        if (auto index = engine_->scenes().index_of(options_.first_scene)) first = *index;
    }
    engine_->open_scene_now(first);
}

GameHost::~GameHost() = default;

void GameHost::spend_time_in_background(long long seconds) {
    engine_->set_application_paused(true);
    engine_->add_time_away(static_cast<double>(seconds));
    engine_->set_application_paused(false);
}

}  // namespace app
