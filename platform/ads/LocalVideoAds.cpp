/*
 * Keeps one house ad slot per placement name, made at its first load and reused by later loads and
 * shows.
 */
#include "platform/ads/LocalVideoAds.h"

#include "platform/ads/HouseAdWords.h"

namespace platform {

void LocalVideoAds::load(const std::string& placement, LoadDone done) {
    auto [slot, made] = placements_.try_emplace(
        placement, engine_, house_ad_words(engine_.config().system_language).video, seconds_);
    slot->second.load(done);
}

void LocalVideoAds::show(const std::string& placement, ShowDone done) {
    auto slot = placements_.find(placement);
    // A placement that was never loaded has no slot, so its callback gets failed at once.
    if (slot == placements_.end()) {
        done(AdResult::failed);
        return;
    }
    slot->second.show(std::move(done));
}

}  // namespace platform
