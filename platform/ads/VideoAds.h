#pragma once
// The second video-ads network, the rewarded fallback: placements by name,
// each loaded and then shown once. Callbacks run on the main thread.
#include <functional>
#include <string>

#include "platform/ads/Ads.h"

namespace platform {

class VideoAds {
  public:
    virtual ~VideoAds() = default;
    virtual void initialize(const std::string& game_id,
                            std::function<void(bool ok, const std::string& error)> done) = 0;
    virtual void load(const std::string& placement, LoadDone done) = 0;
    // completed or skipped once shown; failed when the placement was not loaded.
    virtual void show(const std::string& placement, ShowDone done) = 0;
};

}  // namespace platform
