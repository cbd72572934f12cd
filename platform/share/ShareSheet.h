#pragma once
// The system share sheet: shares a link and later reports what became of it.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class ShareOutcome { shared, not_shared, undetermined };

// The outcome's name as the share sheet reports it: "Shared", "NotShared", "Unknown".
std::string_view share_outcome_name(ShareOutcome outcome);

class ShareSheet {
  public:
    virtual ~ShareSheet() = default;
    // done runs once, during the call or any time later, on the main thread.
    virtual void share_link(const std::string& link, std::function<void(const ShareOutcome&)> done) = 0;
};

}  // namespace platform
