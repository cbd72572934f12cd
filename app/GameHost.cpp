#include "app/GameHost.h"

#include <stdexcept>

#include "app/LocaleLanguage.h"
#include "app/SceneTable.h"
#include "core/SceneIndex.h"
#include "core/logo.h"
#include "shop/DecoScore.h"

namespace app {

namespace {

constexpr engine::DateTime headless_clock_origin{2026, 1, 1, 0, 0, 0};

engine::EngineConfig config_from(const Options& o) {
    engine::EngineConfig config;
    config.seed = o.seed;
    if (o.device_time) config.device_start_local = *o.device_time;
    config.utc_offset_minutes = o.utc_offset_minutes;
    config.screen_size = {static_cast<float>(o.screen_width), static_cast<float>(o.screen_height)};
    config.data_dir = o.data_dir;
    // --language wins over the player's locale.
    config.system_language = o.language.empty() ? locale_language() : o.language;
    // A player's window goes on past a scene with a name twice (and logs it); the driver's runs stop.
    config.strict_names = o.headless;
    return config;
}

}  // namespace

GameHost::GameHost(const Options& options) : options_(options) {
    engine_ = std::make_unique<engine::Engine>(config_from(options_));
    // A window's log goes to a file in the data folder: standard error stays for what stops the game.
    if (!options_.headless) engine_->log().copy_to(engine_->data_folder() / "fenlowe.log");
    const engine::DeviceClock& device = engine_->device_clock();
    // Headless, the backend's clock runs from a fixed moment, never from the device clock a script sets;
    // a new data folder's service starts it at the device's time (or --server-time), and it goes on
    // from there.
    const engine::DateTime source = options_.true_time  ? *options_.true_time
                                    : options_.headless ? headless_clock_origin
                                                        : device.now_utc();
    true_start_utc_ = source.to_epoch_seconds();
    // The embedded service bounds its decoration board by the catalog, as a server does.
    backend::ServiceSettings local = backend::device_service_settings();
    if (!options_.backend)
        if (const std::optional<int> most = deco_score::most_of_the_asset_catalog()) local.deco_most = *most;
    backend_ = std::make_unique<backend::Backend>(engine_->data_folder(), server_clock_, options_.backend,
                                                  backend::Backend::LineWrap{}, local);
    for (const auto& recovery : backend_->recoveries()) engine_->note_recovery(recovery);
    // A server keeps its own clock; only the embedded service's starts here.
    if (backend::Service* service = backend_->local_service()) {
        if (options_.server_time) {
            service->server_clock().start_at(options_.server_time->to_epoch_seconds());
        } else if (options_.headless) {
            service->server_clock().start_at(device.now_utc().to_epoch_seconds());
        }
    }
    backend::set_current(backend_.get());
    platform_ = std::make_unique<GamePlatform>(*engine_, options_.headless);
    backend_->set_reachability(&platform_->network());
    register_scenes(engine_->scenes());
    int first = scene_index::logo;
    if (!options_.first_scene.empty()) {
        if (auto index = engine_->scenes().index_of(options_.first_scene)) first = *index;
        // The boot that takes the language is skipped; a language asked for still holds.
        if (!options_.language.empty()) logo::language = options_.language;
    }
    try {
        engine_->open_scene_now(first);
    } catch (const std::logic_error& e) {
        // The driver answers the first command with it.
        engine_->report_fault(e.what());
    }
}

GameHost::~GameHost() {
    // The game's objects may still talk to the backend while they are torn down.
    engine_.reset();
    backend_->set_reachability(nullptr);
    platform_.reset();
    backend::set_current(nullptr);
}

engine::DateTime GameHost::true_utc() const {
    return engine::DateTime::from_epoch_seconds(true_start_utc_ +
                                                static_cast<int64_t>(engine_->monotonic_time()));
}

void GameHost::spend_time_in_background(long long seconds) {
    engine_->set_application_paused(true);
    engine_->add_time_away(static_cast<double>(seconds));
    engine_->set_application_paused(false);
}

}  // namespace app
