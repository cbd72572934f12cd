#pragma once
// webcam: the walk's camera picture. When the walk starts with the camera view switched on
// (logo::t_camera false) it checks the camera permission: granted, it starts the device camera and
// shows its picture on a screen behind the scene, sized and turned to fill the view of its own camera
// Cam and turned again whenever the screen's orientation changes; missing, it shows a notice for
// 5 seconds (only while logo::camera_alram still says the camera may be used), records that it may not
// (camera_alram false) and switches the walk to its flat view.
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "opening_walk/view/ViewCamera.h"

// The screen's orientation, as the shape of the screen tells it: taller than wide is portrait.
enum class ScreenOrientation { portrait, portrait_upside_down, landscape_left, landscape_right, other };

class webcam : public engine::Component {
  public:
    engine::AudioClip win_sound;
    engine::GameObject* win = nullptr;  // the no-permission notice
    ViewCamera* Cam = nullptr;
    engine::GameObject* objScreen = nullptr;
    // The device camera's picture, as long as one was started: its size and whether it plays.
    struct CameraTexture {
        int width = 0;
        int height = 0;
        bool playing = false;
    };
    std::optional<CameraTexture> m_WebcamTexture;
    ScreenOrientation m_ScreenOrientation = ScreenOrientation::portrait;
    ClearFlags m_CameraClearFlags = ClearFlags::skybox;
    // The screen's turn in Euler angles (radians, x y z), which a 2-D object does not carry itself.
    engine::Vec3 screen_rotation{};
    // The camera the walk looks through; its clear flags give way to the picture.
    ViewCamera* main_camera = nullptr;
    // The layer the screen is drawn on; every other camera leaves it out.
    int screen_layer = 8;

    void start() override;
    void SetWebCam();
    void CreateWebCamTexture(const std::string& permissionName);
    void setOrientation(ScreenOrientation sc);
    static ScreenOrientation current_orientation();
    engine::Routine orientation_loop();
    void show(bool flag);
    engine::Routine _webcam();
    engine::Routine win_ani();
};
