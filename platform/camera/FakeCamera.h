#pragma once
// A camera for tests. Once started it shows a small test frame (a grey 4 x 4
// picture) until the test shows another one. present = false makes it a
// device without a camera.
#include "platform/camera/Camera.h"

namespace platform {

class FakeCamera : public Camera {
  public:
    FakeCamera();

    bool present = true;
    void show(CameraFrame frame) { frame_ = std::move(frame); }
    // The size asked for at the last start.
    int asked_width() const { return asked_width_; }
    int asked_height() const { return asked_height_; }

    bool has_camera() const override { return present; }
    bool start(int width, int height) override;
    void stop() override { playing_ = false; }
    bool playing() const override { return playing_; }
    const CameraFrame* frame() const override { return playing_ ? &frame_ : nullptr; }

  private:
    CameraFrame frame_;
    bool playing_ = false;
    int asked_width_ = 0;
    int asked_height_ = 0;
};

}  // namespace platform
