#pragma once
// The video network for tests: every placement shares one scriptable slot;
// initialisation fails when initialize_error is set. Shown placements are recorded.
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/FakeAdSlot.h"
#include "platform/ads/VideoAds.h"

namespace platform {

class FakeVideoAds : public VideoAds {
  public:
    FakeAdSlot placement;
    std::optional<std::string> initialize_error;

    void initialize(const std::string&,
                    std::function<void(bool ok, const std::string& error)> done) override {
        done(!initialize_error, initialize_error.value_or(""));
    }
    void load(const std::string&, LoadDone done) override { placement.load(done); }
    void show(const std::string& name, ShowDone done) override {
        shown_.push_back(name);
        placement.show(done);
    }
    const std::vector<std::string>& shown() const { return shown_; }

  private:
    std::vector<std::string> shown_;
};

}  // namespace platform
