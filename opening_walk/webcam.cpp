/*
 * Chooses between the live camera picture and the flat walk when the component starts. With
 * permission, CreateWebCamTexture places the hidden screen, sets its turn and size, starts a
 * half-second orientation check and lets show start the device. Without it, _webcam brings up the
 * notice and tells take_a_walk to leave the camera view. logo::camera_alram links the two paths:
 * the permitted one sets it and the notice clears it, so a later refusal is silent until
 * permission has been granted again.
 */
#include "opening_walk/webcam.h"

#include <cmath>
#include <numbers>

#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "opening_walk/take_a_walk.h"
#include "platform/Services.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;
bool camera_permitted() {
    // has_services is asked first, since services() and its permissions pointer are used only once
    // it holds; no services count as no permission.
    return platform::has_services() && platform::services().permissions &&
           platform::services().permissions->granted(platform::camera_permission);
}

platform::Camera* device_camera() {
    return platform::has_services() ? platform::services().camera.get() : nullptr;
}

}  // namespace

ScreenOrientation webcam::current_orientation() {
    engine::Vec2 size = engine::Engine::current().screen_size();
    // A square screen counts as portrait; portrait_upside_down and landscape_right are not
    // returned here.
    return size.y >= size.x ? ScreenOrientation::portrait : ScreenOrientation::landscape_left;
}

void webcam::start() {
    if (!logo::t_camera) SetWebCam();
}

void webcam::SetWebCam() {
    if (camera_permitted()) {
        CreateWebCamTexture(std::string(platform::camera_permission));
    } else {
        start_routine(_webcam());
    }
}

void webcam::CreateWebCamTexture(const std::string&) {
    logo::camera_alram = true;
    if (main_camera && main_camera != Cam) main_camera->culling_mask = ~(1 << screen_layer);
    if (Cam) Cam->game_object().set_active(false);
    if (objScreen) objScreen->set_active(false);
    if (Cam && objScreen) {
        // The screen sits halfway to the far plane: a near plane of 0.3 gives far 1.3 and z 0.65.
        // setOrientation reads that z in a perspective view, so this comes before it.
        Cam->far_clip_plane = Cam->near_clip_plane + 1;
        objScreen->set_local_position({0, 0, Cam->far_clip_plane * 0.5f});
    }
    if (platform::Camera* device = device_camera(); device && device->has_camera()) {
        engine::Vec2 screen = engine::Engine::current().screen_size();
        m_WebcamTexture = CameraTexture{static_cast<int>(screen.x), static_cast<int>(screen.y), false};
    }
    m_ScreenOrientation = current_orientation();
    setOrientation(m_ScreenOrientation);
    start_routine(orientation_loop());
    show(true);
}

void webcam::setOrientation(ScreenOrientation sc) {
    if (!Cam || !objScreen) return;
    engine::Vec2 screen = engine::Engine::current().screen_size();
    float c = 0;
    if (Cam->orthographic) {
        int pixel_height = Cam->pixel_height();
        // Integer division: 1920 over a view 960 pixels high gives 2. A view of height 0 gives
        // scale 0 instead of a division by zero.
        c = pixel_height > 0 ? static_cast<float>(static_cast<int>(screen.y) / pixel_height) : 0;
    } else {
        c = std::tan(Cam->field_of_view * pi / 180 * 0.5f) * objScreen->local_position().z * 0.2f;
    }
    const float aspect = Cam->aspect();
    switch (sc) {
        case ScreenOrientation::portrait:
            // The turn is only kept in screen_rotation; the object itself gets the scale, with the
            // aspect on z in portrait and on x in landscape.
            screen_rotation = {0, -pi / 2, pi / 2};
            objScreen->set_local_scale(engine::Vec3{c, 1, c * aspect});
            break;
        case ScreenOrientation::portrait_upside_down:
            screen_rotation = {0, pi / 2, -pi / 2};
            objScreen->set_local_scale(engine::Vec3{c, 1, c * aspect});
            break;
        case ScreenOrientation::landscape_left:
            screen_rotation = {pi / 2, pi, 0};
            objScreen->set_local_scale(engine::Vec3{c * aspect, 1, c});
            break;
        case ScreenOrientation::landscape_right:
            screen_rotation = {-pi / 2, 0, 0};
            objScreen->set_local_scale(engine::Vec3{c * aspect, 1, c});
            break;
        case ScreenOrientation::other:
            break;
    }
}

engine::Routine webcam::orientation_loop() {
    for (;;) {
        co_await engine::seconds(0.5);
        ScreenOrientation now = current_orientation();
        if (now != m_ScreenOrientation) {
            m_ScreenOrientation = now;
            setOrientation(now);
        }
    }
}

void webcam::show(bool flag) {
    // Without a picture nothing is switched on, so with no device camera Cam and its screen stay
    // hidden as CreateWebCamTexture left them.
    if (!flag || !m_WebcamTexture) return;
    if (main_camera && main_camera != Cam) {
        m_CameraClearFlags = main_camera->clear_flags;
        main_camera->clear_flags = ClearFlags::depth_only;
    }
    if (Cam) Cam->game_object().set_active(true);
    if (objScreen) objScreen->set_active(true);
    platform::Camera* device = device_camera();
    m_WebcamTexture->playing = device && device->start(m_WebcamTexture->width, m_WebcamTexture->height);
}

engine::Routine webcam::_webcam() {
    if (logo::camera_alram) start_routine(win_ani());
    if (Cam) Cam->game_object().set_active(false);
    if (take_a_walk::scrip) take_a_walk::scrip->camera_off();
    co_await engine::seconds(1);
}

engine::Routine webcam::win_ani() {
    logo::camera_alram = false;
    sound_script::PlayAudioClip(win_sound, win_sound.name(), "sound", 1.0f, false);
    if (win) win->set_active(true);
    co_await engine::seconds(5);
    if (win) win->set_active(false);
}
