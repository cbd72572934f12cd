#pragma once
// The device camera as a picture source: started at a wanted size, it gives
// the latest frame as RGBA pixels until it is stopped.
#include <cstdint>
#include <vector>

namespace platform {

struct CameraFrame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows from the top
};

class Camera {
  public:
    virtual ~Camera() = default;
    virtual bool has_camera() const = 0;
    // False when there is no camera to start.
    virtual bool start(int width, int height) = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
    // The latest frame while playing, else null.
    virtual const CameraFrame* frame() const = 0;
};

}  // namespace platform
