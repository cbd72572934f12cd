#pragma once
// The link opener for tests: refuses what the desktop opener refuses and
// records the links it was asked to open.
#include <string>
#include <vector>

#include "platform/url/UrlOpener.h"

namespace platform {

class FakeUrlOpener : public UrlOpener {
  public:
    bool open(std::string_view url) override {
        if (!is_openable_url(url)) return false;
        opened_.emplace_back(url);
        return true;
    }
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

}  // namespace platform
