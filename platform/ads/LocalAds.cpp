/*
 * Sends every ad call to the banner strip or to one of two full-screen slots picked by kind, so
 * interstitial and rewarded ads load and show independently; the unit names are ignored.
 */
#include "platform/ads/LocalAds.h"

#include "platform/ads/HouseAdWords.h"

namespace platform {

// Delegates so that the words are looked up once, in the system language, for the banner and both
// slots.
LocalAds::LocalAds(engine::Engine& engine, const AdSettings& settings)
    : LocalAds(engine, settings, house_ad_words(engine.config().system_language)) {}

LocalAds::LocalAds(engine::Engine& engine, const AdSettings& settings, const HouseAdWords& words)
    : banner_(engine, settings.banner_height, words.banner),
      interstitial_(engine, words.interstitial, settings.interstitial_seconds),
      rewarded_(engine, words.rewarded, settings.rewarded_seconds) {}

void LocalAds::create_banner(const std::string& /*unit*/, BannerPosition position) {
    banner_.create(position);
}

void LocalAds::load(FullScreenAd kind, const std::string& /*unit*/, LoadDone done) { slot(kind).load(done); }

bool LocalAds::loaded(FullScreenAd kind) const { return slot(kind).loaded(); }

void LocalAds::show(FullScreenAd kind, ShowDone done) { slot(kind).show(std::move(done)); }

}  // namespace platform
