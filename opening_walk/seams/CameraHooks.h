#pragma once
// What the walk's camera view uses of the device until the camera and permission seams are in the
// tree: the camera permission, the device camera and the screen orientation. The stand-ins are a
// desktop without a camera: no permission, no device, the orientation the screen's shape gives.
#include <functional>

#include "engine/Engine.h"

enum class ScreenOrientation { portrait, portrait_upside_down, landscape_left, landscape_right, other };

struct CameraHooks {
    // Whether "android.permission.CAMERA" is granted.
    static inline std::function<bool()> permission_granted = [] { return false; };
    // Whether the device has at least one camera.
    static inline std::function<bool()> has_camera = [] { return false; };
    // Starts the camera's picture at the wanted size; false when it does not start.
    static inline std::function<bool(int width, int height)> start_camera = [](int, int) { return false; };
    static inline std::function<ScreenOrientation()> screen_orientation = [] {
        engine::Vec2 size = engine::Engine::current().screen_size();
        return size.y >= size.x ? ScreenOrientation::portrait : ScreenOrientation::landscape_left;
    };
};
