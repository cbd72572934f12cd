#pragma once
// The system clipboard, text only.
#include <string>

namespace platform {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void set_text(std::string text) = 0;
    virtual std::string text() const = 0;
};

}  // namespace platform
