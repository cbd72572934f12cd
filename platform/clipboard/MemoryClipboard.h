#pragma once
// A clipboard kept inside the game: what the game copies stays readable until
// it copies something else. It is both the desktop's clipboard (the game talks
// to no other program) and the one tests read.
#include "platform/clipboard/Clipboard.h"

namespace platform {

class MemoryClipboard : public Clipboard {
  public:
    void set_text(std::string text) override { text_ = std::move(text); }
    std::string text() const override { return text_; }

  private:
    std::string text_;
};

}  // namespace platform
