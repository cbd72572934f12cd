#pragma once
// One kind of ad for tests. By default loads fill and a shown ad completes.
// set_loaded chooses whether an ad is there now and whether later loads fill;
// queue_outcome chooses how the next shown ads end. Loads and shows are counted.
#include <deque>

#include "platform/ads/Ads.h"

namespace platform {

class FakeAdSlot {
  public:
    void set_loaded(bool loaded) {
        fill_ = loaded;
        loaded_ = loaded;
    }
    void queue_outcome(AdResult outcome) { outcomes_.push_back(outcome); }

    void load(const LoadDone& done);
    bool loaded() const { return loaded_; }
    void show(const ShowDone& done);

    int load_count() const { return loads_; }
    int show_count() const { return shows_; }

  private:
    bool fill_ = true;
    bool loaded_ = false;
    std::deque<AdResult> outcomes_;
    int loads_ = 0;
    int shows_ = 0;
};

}  // namespace platform
