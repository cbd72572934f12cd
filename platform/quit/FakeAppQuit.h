#pragma once
// Quitting for tests: only counted, the test goes on.
#include "platform/quit/AppQuit.h"

namespace platform {

class FakeAppQuit : public AppQuit {
  public:
    void quit() override { ++quits_; }
    int quit_count() const { return quits_; }

  private:
    int quits_ = 0;
};

}  // namespace platform
