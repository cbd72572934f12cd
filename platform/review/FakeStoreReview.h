#pragma once
// The review flow for tests: answers as scripted (launched by default, or
// failed, or late) and counts the requests.
#include "platform/ScriptedAnswer.h"
#include "platform/review/StoreReview.h"

namespace platform {

class FakeStoreReview : public StoreReview {
  public:
    ScriptedAnswer<ReviewFlow> answer{ReviewFlow::launched};

    void request_review(std::function<void(const ReviewFlow&)> done) override {
        ++requests_;
        answer.take(std::move(done));
    }
    int request_count() const { return requests_; }

  private:
    int requests_ = 0;
};

}  // namespace platform
