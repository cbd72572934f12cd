/*
 * Sets the clipboard before calling done, so the callback can already count on the link being
 * there.
 */
#include "platform/share/LocalShareSheet.h"

#include "engine/core/Log.h"

namespace platform {

void LocalShareSheet::share_link(const std::string& link, std::function<void(const ShareOutcome&)> done) {
    clipboard_.set_text(link);
    engine::log("shared link copied to the clipboard");
    done(ShareOutcome::shared);
}

}  // namespace platform
