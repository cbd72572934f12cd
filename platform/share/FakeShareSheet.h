#pragma once
// A share sheet for tests: reports "Shared" at once unless the test scripts
// another outcome or a late one (answer.answer_late(), then answer.deliver()).
// The shared links are recorded.
#include <vector>

#include "platform/ScriptedAnswer.h"
#include "platform/share/ShareSheet.h"

namespace platform {

class FakeShareSheet : public ShareSheet {
  public:
    ScriptedAnswer<ShareOutcome> answer{ShareOutcome::shared};

    void share_link(const std::string& link, std::function<void(const ShareOutcome&)> done) override {
        links_.push_back(link);
        answer.take(std::move(done));
    }
    const std::vector<std::string>& links() const { return links_; }

  private:
    std::vector<std::string> links_;
};

}  // namespace platform
