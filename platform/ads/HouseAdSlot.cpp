#include "platform/ads/HouseAdSlot.h"

#include "platform/ads/HouseAdScreen.h"

namespace platform {

void HouseAdSlot::load(const LoadDone& done) {
    loaded_ = true;
    done(true, "");
}

void HouseAdSlot::show(ShowDone done) {
    if (!loaded_) {
        done(AdResult::failed);
        return;
    }
    HouseAdScreen& screen = HouseAdScreen::find_or_create(engine_);
    if (screen.busy()) {
        done(AdResult::failed);
        return;
    }
    loaded_ = false;
    screen.play(headline_, seconds_, std::move(done));
}

}  // namespace platform
