#pragma once
// Ads on a desktop: house ads the player can watch. Interstitials and rewarded
// ads play on the house ad screen for the configured seconds; the banner is
// the house banner strip. Nothing is fetched from anywhere.
#include "engine/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/ads/Ads.h"
#include "platform/ads/HouseAdSlot.h"
#include "platform/ads/HouseAdWords.h"
#include "platform/ads/HouseBanner.h"

namespace platform {

class LocalAds : public Ads {
  public:
    // The house's ads speak the player's language.
    LocalAds(engine::Engine& engine, const AdSettings& settings);

    void initialize(std::function<void()> ready) override { ready(); }

    void create_banner(const std::string& unit, BannerPosition position) override;
    bool has_banner() const override { return banner_.exists(); }
    void show_banner() override { banner_.set_visible(true); }
    void hide_banner() override { banner_.set_visible(false); }
    void move_banner(BannerPosition position) override { banner_.move(position); }
    void destroy_banner() override { banner_.destroy(); }
    float banner_height() const override { return banner_.height(); }

    void load(FullScreenAd kind, const std::string& unit, LoadDone done) override;
    bool loaded(FullScreenAd kind) const override;
    void show(FullScreenAd kind, ShowDone done) override;

  private:
    LocalAds(engine::Engine& engine, const AdSettings& settings, const HouseAdWords& words);

    HouseAdSlot& slot(FullScreenAd kind) {
        return kind == FullScreenAd::rewarded ? rewarded_ : interstitial_;
    }
    const HouseAdSlot& slot(FullScreenAd kind) const {
        return kind == FullScreenAd::rewarded ? rewarded_ : interstitial_;
    }

    HouseBanner banner_;
    HouseAdSlot interstitial_;
    HouseAdSlot rewarded_;
};

}  // namespace platform
