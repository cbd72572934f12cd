/*
 * Answers within the call, so done has already run when request_review returns.
 */
#include "platform/review/LocalStoreReview.h"

#include "engine/core/Log.h"

namespace platform {

void LocalStoreReview::request_review(std::function<void(const ReviewFlow&)> done) {
    engine::log("store review requested");
    done(ReviewFlow::launched);
}

}  // namespace platform
