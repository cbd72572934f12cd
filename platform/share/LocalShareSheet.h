#pragma once
// Sharing on a desktop: the link goes to the clipboard, for the player to
// paste wherever they like, and the share counts as done.
#include "platform/clipboard/Clipboard.h"
#include "platform/share/ShareSheet.h"

namespace platform {

class LocalShareSheet : public ShareSheet {
  public:
    explicit LocalShareSheet(Clipboard& clipboard) : clipboard_(clipboard) {}
    void share_link(const std::string& link, std::function<void(const ShareOutcome&)> done) override;

  private:
    Clipboard& clipboard_;
};

}  // namespace platform
