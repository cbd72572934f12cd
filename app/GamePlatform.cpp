/*
 * Assembles the platform services from the settings file, replaces those a script steers with
 * fakes when headless, and installs the finished set. The fakes' owners move into services_, while
 * fakes_ keeps plain pointers for steering them.
 */
#include "app/GamePlatform.h"

#include <stdexcept>
#include <utility>

#include "engine/Engine.h"
#include "engine/files/AssetPath.h"
#include "platform/LocalServices.h"
#include "platform/PlatformSettings.h"

namespace app {

GamePlatform::GamePlatform(engine::Engine& engine, bool headless) {
    auto settings = platform::load_platform_settings(engine::asset_path("settings/platform.json"));
    platform::install_game_settings(settings.game);
    services_ = platform::make_local_services(engine, settings);
    if (headless) {
        fakes_ = std::make_unique<platform::FakeServices>();
        auto& f = fakes_->services;
        // The local ads are kept, not dropped, so that use_house_ads can bring them back.
        other_ads_ = std::exchange(services_.ads, std::move(f.ads));
        services_.video_ads = std::move(f.video_ads);
        services_.share = std::move(f.share);
        services_.google_sign_in = std::move(f.google_sign_in);
        services_.apple_sign_in = std::move(f.apple_sign_in);
        services_.url = std::move(f.url);
        services_.permissions = std::move(f.permissions);
        services_.camera = std::move(f.camera);
        services_.consent = std::move(f.consent);
        // A headless desktop has no camera until a script says so.
        fakes_->camera->present = false;
    }
    // The local network seam is a switch that starts from the settings.
    network_ = dynamic_cast<platform::ReachabilitySwitch*>(services_.network.get());
    // Stopping here lets network() dereference the pointer without a check.
    if (!network_) throw std::logic_error("the local network seam is not a switch");
    // Comes last so that the set is complete; declared last too, it is destroyed before the
    // services.
    installed_ = std::make_unique<platform::UseServices>(services_);
}

GamePlatform::~GamePlatform() = default;

void GamePlatform::use_house_ads() {
    // After one swap other_ads_ holds the fake, so a second call changes nothing.
    if (fakes_ && other_ads_.get() != fakes_->ads) std::swap(services_.ads, other_ads_);
}

}  // namespace app
