/*
 * Forwards the scenes' static calls to whichever object is scrip, and does nothing or answers
 * false or 0 while it is null; registered payouts go through the rewards map instead.
 */
#include "core/seams/Ads.h"

void Ads::rewarded() {
    if (scrip) scrip->show_ad();
}

void Ads::watch_video() {
    if (scrip) scrip->ad_show();
}

void Ads::pay_reward() {
    if (scrip) scrip->gift();
}

void Ads::interstitial() {
    if (scrip) scrip->AdsShow();
}

void Ads::request_banner() {
    if (scrip) scrip->show_banner();
}

void Ads::release_banner() {
    if (scrip) scrip->hide_banner();
}

void Ads::banner_to_bottom() {
    if (scrip) scrip->move_banner_to_bottom();
}

bool Ads::has_banner() { return scrip && scrip->has_banner_view(); }

void Ads::banner_to_top() {
    if (scrip) scrip->show_banner_view_at_top();
}

float Ads::banner_height_px() { return scrip ? scrip->banner_view_height_px() : 0; }

void Ads::pay_registered(const std::string& ad_type) {
    // An entry holding an empty function is passed over like a missing one, since calling it would
    // throw std::bad_function_call.
    if (auto payout = rewards.find(ad_type); payout != rewards.end() && payout->second) payout->second();
}
