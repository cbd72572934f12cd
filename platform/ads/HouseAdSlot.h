#pragma once
// One kind of house ad: loaded on request (the house always has one to give),
// used up when shown on the house ad screen.
#include <string>

#include "engine/Engine.h"
#include "platform/ads/Ads.h"

namespace platform {

class HouseAdSlot {
  public:
    HouseAdSlot(engine::Engine& engine, std::string headline, double seconds)
        : engine_(engine), headline_(std::move(headline)), seconds_(seconds) {}

    void load(const LoadDone& done);
    bool loaded() const { return loaded_; }
    // failed when nothing is loaded or another ad is playing.
    void show(ShowDone done);

  private:
    engine::Engine& engine_;
    std::string headline_;
    double seconds_;
    bool loaded_ = false;
};

}  // namespace platform
