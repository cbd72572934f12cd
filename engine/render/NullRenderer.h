#pragma once
// A renderer that draws nothing: it keeps the last frame's DrawList and
// counts frames, for tests that look at what would be shown.
#include "engine/render/DrawList.h"

namespace engine {

class NullRenderer : public Renderer {
  public:
    void present(const DrawList& list) override {
        last_frame_ = list;
        ++frames_presented_;
    }
    bool save_png(const std::string&, std::string& error) override {
        error = "the null renderer keeps no pixels";
        return false;
    }

    const DrawList& last_frame() const { return last_frame_; }
    int frames_presented() const { return frames_presented_; }

  private:
    DrawList last_frame_;
    int frames_presented_ = 0;
};

}  // namespace engine
