#pragma once
// The ads network for tests: scriptable interstitial and rewarded slots and
// a banner that only records what was asked of it.
#include <string>

#include "platform/ads/Ads.h"
#include "platform/ads/FakeAdSlot.h"

namespace platform {

class FakeAds : public Ads {
  public:
    FakeAdSlot interstitial;
    FakeAdSlot rewarded;

    // The banner as last asked for.
    struct Banner {
        bool exists = false;
        bool visible = false;
        BannerPosition position = BannerPosition::top;
        std::string unit;
        float height = 160;
    } banner;
    int initialize_count = 0;

    FakeAdSlot& slot(FullScreenAd kind) { return kind == FullScreenAd::rewarded ? rewarded : interstitial; }
    const FakeAdSlot& slot(FullScreenAd kind) const {
        return kind == FullScreenAd::rewarded ? rewarded : interstitial;
    }

    void initialize(std::function<void()> ready) override;
    void create_banner(const std::string& unit, BannerPosition position) override;
    bool has_banner() const override { return banner.exists; }
    void show_banner() override { banner.visible = banner.exists; }
    void hide_banner() override { banner.visible = false; }
    void move_banner(BannerPosition position) override { banner.position = position; }
    void destroy_banner() override { banner.exists = banner.visible = false; }
    float banner_height() const override { return banner.exists ? banner.height : 0; }

    void load(FullScreenAd kind, const std::string&, LoadDone done) override { slot(kind).load(done); }
    bool loaded(FullScreenAd kind) const override { return slot(kind).loaded(); }
    void show(FullScreenAd kind, ShowDone done) override { slot(kind).show(done); }
};

}  // namespace platform
