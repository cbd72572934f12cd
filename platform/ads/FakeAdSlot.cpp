#include "platform/ads/FakeAdSlot.h"

namespace platform {

void FakeAdSlot::load(const LoadDone& done) {
    ++loads_;
    loaded_ = fill_;
    done(fill_, fill_ ? "" : "no ad to show");
}

void FakeAdSlot::show(const ShowDone& done) {
    ++shows_;
    if (!loaded_) {
        done(AdResult::failed);
        return;
    }
    loaded_ = false;
    AdResult outcome = AdResult::completed;
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    }
    done(outcome);
}

}  // namespace platform
