#pragma once
// RoomAds: what the home room uses of the advertising component. The ads layer implements it and makes
// itself scrip for the whole run; without it the room shows no ads and a rewarded entry does nothing.
class RoomAds {
public:
    static inline RoomAds* scrip = nullptr;

    virtual ~RoomAds() = default;

    // A rewarded ad for the feature named in logo::ad_type.
    virtual void show_ad() = 0;
    // The video itself, after the ad-skip prompt chose to watch it.
    virtual void ad_show() = 0;
    // Pays the reward of logo::ad_type at once.
    virtual void gift() = 0;
    virtual void show_banner() = 0;
    virtual void hide_banner() = 0;

    // The top banner, once the ads service has made it: shown at the top of the screen, and its height.
    virtual bool has_banner_view() const = 0;
    virtual void show_banner_view_at_top() = 0;
    virtual float banner_view_height_px() const = 0;

    // The calls the room makes; each does nothing while no ads layer is there.
    static void request_banner();
    static void release_banner();
    static void rewarded();
};
