#pragma once
// A desktop without a camera: nothing starts and no frame comes.
#include "platform/camera/Camera.h"

namespace platform {

class NoCamera : public Camera {
  public:
    bool has_camera() const override { return false; }
    bool start(int, int) override { return false; }
    void stop() override {}
    bool playing() const override { return false; }
    const CameraFrame* frame() const override { return nullptr; }
};

}  // namespace platform
