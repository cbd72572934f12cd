#pragma once
// What the walk uses of the ads component (Admob) until the shop brings it: the rewarded ad, the
// reward dispatch that pays the feature named in logo::ad_type, and the banner.
#include <functional>

struct AdHooks {
    // ad_show of Admob: shows a rewarded ad whose reward comes back through gift. Stand-in: a house ad
    // that is watched at once (the engine-log line "rewarded ad " + ad_type), then gift.
    static std::function<void()> ad_show;
    // gift of Admob: pays the feature waiting in logo::ad_type. Stand-in: the walk's entry of the
    // dispatch ("take_a_walk" refills through take_a_walk::scrip), nothing for any other feature.
    static std::function<void()> gift;
    // Moves the ad banner to the bottom of the screen. Stand-in: no banner, nothing to move.
    static std::function<void()> move_banner_to_bottom;
};
