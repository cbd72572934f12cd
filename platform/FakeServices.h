#pragma once
// A set of fakes, each reachable by its own type for scripting:
//
//   platform::FakeServices fakes;
//   platform::UseServices use(fakes.services);
//   fakes.ads->rewarded.set_loaded(false);
//
// The clipboard and the reachability switch serve as their own fakes; the
// shared preferences are kept in memory.
#include "platform/Services.h"
#include "platform/ads/FakeAds.h"
#include "platform/ads/FakeVideoAds.h"
#include "platform/camera/FakeCamera.h"
#include "platform/clipboard/MemoryClipboard.h"
#include "platform/consent/FakeConsent.h"
#include "platform/device/FakeDevice.h"
#include "platform/network/ReachabilitySwitch.h"
#include "platform/notify/FakeNotifications.h"
#include "platform/permissions/FakePermissions.h"
#include "platform/quit/FakeAppQuit.h"
#include "platform/review/FakeStoreReview.h"
#include "platform/share/FakeShareSheet.h"
#include "platform/signin/FakeSignInKit.h"
#include "platform/url/FakeUrlOpener.h"

namespace platform {

class FakeServices {
  public:
    FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    Services services;

    // Views into services, for scripting.
    SharedPreferences* shared_preferences;
    MemoryClipboard* clipboard;
    FakeDevice* device;
    ReachabilitySwitch* network;
    FakeNotifications* notifications;
    FakePermissions* permissions;
    FakeStoreReview* review;
    FakeAppQuit* quit;
    FakeUrlOpener* url;
    FakeSignInKit* google_sign_in;
    FakeSignInKit* apple_sign_in;
    FakeCamera* camera;
    FakeConsent* consent;
    FakeAds* ads;
    FakeVideoAds* video_ads;
    FakeShareSheet* share;
};

}  // namespace platform
