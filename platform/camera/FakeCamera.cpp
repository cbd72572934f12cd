/*
 * Starting records the wanted size but leaves the frame as it is, 4 x 4 until replaced.
 */
#include "platform/camera/FakeCamera.h"

namespace platform {

FakeCamera::FakeCamera() : frame_{4, 4, std::vector<uint8_t>(4 * 4 * 4, 128)} {}

bool FakeCamera::start(int width, int height) {
    if (!present) return false;
    asked_width_ = width;
    asked_height_ = height;
    playing_ = true;
    return true;
}

}  // namespace platform
