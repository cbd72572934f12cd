#pragma once
// Ads: the game's advertising as every scene reaches it. The ads layer (Admob) implements it and makes
// itself scrip for the whole run; every static call does nothing, or answers "no banner", while no
// ads are there.
//
// A feature that wants a rewarded video writes its name into logo::ad_type and calls rewarded (the
// prompt of the skip setting and the ad-skip tickets first) or watch_video (the video itself); a
// finished video ends in gift, which pays the feature named by ad_type. A feature registers its payout
// in rewards under its ad_type while it can pay it, and removes it when it goes.
//
// Interstitials follow the results' cadence: the mini-game and race results count logo::game_play_num
// and ask for one through interstitial from the third on; a closed interstitial sets the count back to 1.
#include <functional>
#include <map>
#include <string>

class Ads {
  public:
    static inline Ads* scrip = nullptr;
    // The payouts by ad_type of the features that register their own.
    static inline std::map<std::string, std::function<void()>, std::less<>> rewards;

    virtual ~Ads() = default;

    // A rewarded ad for the feature named in logo::ad_type.
    virtual void show_ad() = 0;
    // The video itself, after the ad-skip prompt chose to watch it.
    virtual void ad_show() = 0;
    // Pays the reward of logo::ad_type at once.
    virtual void gift() = 0;
    // An interstitial, when one is loaded.
    virtual void AdsShow() = 0;
    virtual void show_banner() = 0;
    virtual void hide_banner() = 0;
    virtual void move_banner_to_bottom() = 0;

    // The top banner, once the ads service has made it: shown at the top of the screen, and its height.
    virtual bool has_banner_view() const = 0;
    virtual void show_banner_view_at_top() = 0;
    virtual float banner_view_height_px() const = 0;

    // The calls the scenes make.
    static void rewarded();
    static void watch_video();
    static void pay_reward();
    static void interstitial();
    static void request_banner();
    static void release_banner();
    static void banner_to_bottom();
    static bool has_banner();
    static void banner_to_top();
    static float banner_height_px();

    // Pays `ad_type` through its registered payout; nothing for a feature without one.
    static void pay_registered(const std::string& ad_type);
};
