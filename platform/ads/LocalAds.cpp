#include "platform/ads/LocalAds.h"

namespace platform {

LocalAds::LocalAds(engine::Engine& engine, const AdSettings& settings)
    : banner_(engine, settings.banner_height),
      interstitial_(engine, "Fenlowe\n\nThanks for playing!", settings.interstitial_seconds),
      rewarded_(engine, "Fenlowe\n\nWatch to the end for your reward", settings.rewarded_seconds) {}

void LocalAds::create_banner(const std::string& /*unit*/, BannerPosition position) {
    banner_.create(position);
}

void LocalAds::load(FullScreenAd kind, const std::string& /*unit*/, LoadDone done) { slot(kind).load(done); }

bool LocalAds::loaded(FullScreenAd kind) const { return slot(kind).loaded(); }

void LocalAds::show(FullScreenAd kind, ShowDone done) { slot(kind).show(std::move(done)); }

}  // namespace platform
