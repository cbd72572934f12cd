/*
 * Default hooks: ad_show logs the ad and calls whatever gift holds at that moment, which refills a
 * live walk.
 */
#include "opening_walk/seams/AdHooks.h"

#include "core/logo.h"
#include "engine/core/Log.h"
#include "opening_walk/take_a_walk.h"

std::function<void()> AdHooks::gift = [] {
    if (logo::ad_type == "take_a_walk" && take_a_walk::scrip) take_a_walk::scrip->close_ad();
};

std::function<void()> AdHooks::ad_show = [] {
    engine::log("rewarded ad " + std::string(logo::ad_type));
    gift();
};

std::function<void()> AdHooks::move_banner_to_bottom = [] {};
