#pragma once
// The outside world as the game sees it: one implementation of every seam.
// The app installs the local set at start-up (make_local_services); tests
// install fakes (FakeServices). Game code reaches the installed set through
// platform::services() and never learns which one it has.
#include <memory>

#include "platform/ads/Ads.h"
#include "platform/ads/VideoAds.h"
#include "platform/camera/Camera.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/consent/Consent.h"
#include "platform/device/Device.h"
#include "platform/network/Reachability.h"
#include "platform/notify/Notifications.h"
#include "platform/permissions/Permissions.h"
#include "platform/prefs/SharedPreferences.h"
#include "platform/quit/AppQuit.h"
#include "platform/review/StoreReview.h"
#include "platform/share/ShareSheet.h"
#include "platform/signin/SignInKit.h"
#include "platform/url/UrlOpener.h"

namespace platform {

// Members are declared in dependency order: a seam may use those above it
// (the share sheet the clipboard, the sign-in kits and consent the shared
// preferences), and they are destroyed in the opposite order.
struct Services {
    std::unique_ptr<SharedPreferences> shared_preferences;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<Device> device;
    std::unique_ptr<Reachability> network;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<Permissions> permissions;
    std::unique_ptr<StoreReview> review;
    std::unique_ptr<AppQuit> quit;
    std::unique_ptr<UrlOpener> url;
    std::unique_ptr<SignInKit> google_sign_in;
    std::unique_ptr<SignInKit> apple_sign_in;
    std::unique_ptr<Camera> camera;
    std::unique_ptr<Consent> consent;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<VideoAds> video_ads;
    std::unique_ptr<ShareSheet> share;
};

// The installed set; throws std::logic_error when none is.
Services& services();
bool has_services();

// Installs a set for its own lifetime and puts the one before it back after.
// The set must outlive the guard.
class UseServices {
  public:
    explicit UseServices(Services& set);
    ~UseServices();
    UseServices(const UseServices&) = delete;
    UseServices& operator=(const UseServices&) = delete;

  private:
    Services* previous_;
};

}  // namespace platform
