#pragma once
// The review flow on a desktop: there is no store to rate in, so the request
// is recorded as a log line and reported as launched.
#include "platform/review/StoreReview.h"

namespace platform {

class LocalStoreReview : public StoreReview {
  public:
    void request_review(std::function<void(const ReviewFlow&)> done) override;
};

}  // namespace platform
