#include "platform/FakeServices.h"

namespace platform {

namespace {

// Puts a new T into the slot and returns it as its own type.
template <class T, class Slot, class... Args>
T* fill(std::unique_ptr<Slot>& slot, Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T* view = made.get();
    slot = std::move(made);
    return view;
}

}  // namespace

FakeServices::FakeServices()
    : shared_preferences(fill<SharedPreferences>(services.shared_preferences)),
      clipboard(fill<MemoryClipboard>(services.clipboard)),
      device(fill<FakeDevice>(services.device)),
      network(fill<ReachabilitySwitch>(services.network)),
      notifications(fill<FakeNotifications>(services.notifications)),
      permissions(fill<FakePermissions>(services.permissions)),
      review(fill<FakeStoreReview>(services.review)),
      quit(fill<FakeAppQuit>(services.quit)),
      url(fill<FakeUrlOpener>(services.url)),
      google_sign_in(fill<FakeSignInKit>(services.google_sign_in, "google")),
      apple_sign_in(fill<FakeSignInKit>(services.apple_sign_in, "apple")),
      camera(fill<FakeCamera>(services.camera)),
      consent(fill<FakeConsent>(services.consent)),
      ads(fill<FakeAds>(services.ads)),
      video_ads(fill<FakeVideoAds>(services.video_ads)),
      share(fill<FakeShareSheet>(services.share)) {}

}  // namespace platform
