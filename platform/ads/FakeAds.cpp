#include "platform/ads/FakeAds.h"

namespace platform {

void FakeAds::initialize(std::function<void()> ready) {
    ++initialize_count;
    ready();
}

void FakeAds::create_banner(const std::string& unit, BannerPosition position) {
    banner.exists = true;
    banner.visible = false;
    banner.position = position;
    banner.unit = unit;
}

}  // namespace platform
