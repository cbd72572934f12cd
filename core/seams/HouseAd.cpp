/*
 * Takes the place of scrip only while that is null, and pays a rewarded ad at once through the
 * payout registered for logo::ad_type.
 */
#include "core/seams/HouseAd.h"

#include "core/logo.h"
#include "engine/core/Log.h"

namespace {

HouseAd house;

}  // namespace

void HouseAd::stand_in() {
    if (!scrip) scrip = &house;
}

void HouseAd::withdraw() {
    if (scrip == &house) scrip = nullptr;
}

void HouseAd::ad_show() {
    engine::log("rewarded ad " + std::string(logo::ad_type));
    gift();
}

void HouseAd::gift() { pay_registered(logo::ad_type); }
