#include "platform/LocalServices.h"

#include "platform/ads/LocalAds.h"
#include "platform/ads/LocalVideoAds.h"
#include "platform/camera/NoCamera.h"
#include "platform/clipboard/MemoryClipboard.h"
#include "platform/consent/LocalConsent.h"
#include "platform/device/LocalDevice.h"
#include "platform/network/ReachabilitySwitch.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/permissions/LocalPermissions.h"
#include "platform/quit/LocalAppQuit.h"
#include "platform/review/LocalStoreReview.h"
#include "platform/share/LocalShareSheet.h"
#include "platform/signin/LocalSignInKit.h"
#include "platform/url/LocalUrlOpener.h"

namespace platform {

Services make_local_services(engine::Engine& engine, const PlatformSettings& settings) {
    const auto& config = engine.config();
    Services set;
    set.shared_preferences = std::make_unique<SharedPreferences>(config.data_dir);
    set.clipboard = std::make_unique<MemoryClipboard>();
    set.device = std::make_unique<LocalDevice>(
        config.data_dir, DeviceFacts{desktop_model(), config.operating_system, config.system_language});
    set.network = std::make_unique<ReachabilitySwitch>(settings.online);
    set.notifications = std::make_unique<LocalNotifications>(config.data_dir);
    set.camera = std::make_unique<NoCamera>();
    set.permissions = std::make_unique<LocalPermissions>(set.camera->has_camera());
    set.review = std::make_unique<LocalStoreReview>();
    set.quit = std::make_unique<LocalAppQuit>(engine);
    set.url = std::make_unique<LocalUrlOpener>();
    set.google_sign_in = std::make_unique<LocalSignInKit>(engine, "google", "", *set.shared_preferences,
                                                          config.system_language);
    set.apple_sign_in = std::make_unique<LocalSignInKit>(engine, "apple", settings.apple_service_id,
                                                         *set.shared_preferences, config.system_language);
    set.consent = std::make_unique<LocalConsent>(engine, *set.shared_preferences, settings.consent,
                                                 config.system_language);
    set.ads = std::make_unique<LocalAds>(engine, settings.ads);
    set.video_ads = std::make_unique<LocalVideoAds>(engine, settings.ads);
    set.share = std::make_unique<LocalShareSheet>(*set.clipboard);
    return set;
}

}  // namespace platform
