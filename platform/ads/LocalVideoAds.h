#pragma once
// The video network on a desktop: its placements are house ads on the same
// screen as the other house ads, playing for the rewarded ads' seconds.
#include <map>

#include "engine/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/ads/HouseAdSlot.h"
#include "platform/ads/VideoAds.h"

namespace platform {

class LocalVideoAds : public VideoAds {
  public:
    LocalVideoAds(engine::Engine& engine, const AdSettings& settings)
        : engine_(engine), seconds_(settings.rewarded_seconds) {}

    void initialize(const std::string&,
                    std::function<void(bool ok, const std::string& error)> done) override {
        done(true, "");
    }
    void load(const std::string& placement, LoadDone done) override;
    void show(const std::string& placement, ShowDone done) override;

  private:
    engine::Engine& engine_;
    double seconds_;
    std::map<std::string, HouseAdSlot> placements_;
};

}  // namespace platform
