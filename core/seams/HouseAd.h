#pragma once
// HouseAd: the ads of a scene opened while the ads layer is not there (a scene started on its own): a
// rewarded ad is a house ad watched at once (the log line "rewarded ad " + ad_type), whose reward is
// the feature's registered payout; there is no banner.
#include "core/seams/Ads.h"

class HouseAd : public Ads {
  public:
    // Makes the house ad scrip while no ads are there; withdraw undoes only that.
    static void stand_in();
    static void withdraw();

    void show_ad() override { ad_show(); }
    void ad_show() override;
    void gift() override;
    // House ads have no interstitial.
    void AdsShow() override {}
    void show_banner() override {}
    void hide_banner() override {}
    void move_banner_to_bottom() override {}
    bool has_banner_view() const override { return false; }
    void show_banner_view_at_top() override {}
    float banner_view_height_px() const override { return 0; }
};
