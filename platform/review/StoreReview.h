#pragma once
// The store's in-app review flow. The game asks for a review; the answer says
// whether the flow was launched or failed (then the game opens its store page).
#include <functional>

namespace platform {

enum class ReviewFlow { launched, failed };

class StoreReview {
  public:
    virtual ~StoreReview() = default;
    // done may run during the call or later, on the main thread.
    virtual void request_review(std::function<void(const ReviewFlow&)> done) = 0;
};

}  // namespace platform
