/*
 * Wraps the platform services used by the room; each call tests has_services before it touches
 * one, since a platform may have none.
 */
#include "home/RoomDevice.h"

#include "core/logo.h"
#include "engine/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/Services.h"
#include "platform/backend/Backend.h"

namespace room_device {

void ask_camera_permission() {
    if (logo::t_camera || !platform::has_services()) return;
    platform::Permissions& permissions = *platform::services().permissions;
    // A permission already granted only sets the flag in logo. A request leaves the flag alone, so
    // it is set by a later call that finds the permission granted.
    if (permissions.granted(platform::camera_permission)) {
        logo::camera_alram = true;
    } else {
        permissions.request(platform::camera_permission);
    }
}

void open_link(const char* url) {
    if (platform::has_services()) platform::services().url->open(url);
}

void request_review() {
    if (!platform::has_services()) return;
    platform::services().review->request_review([](const platform::ReviewFlow& flow) {
        // Any other outcome of the flow ends here without a further step.
        if (flow == platform::ReviewFlow::failed) open_link(platform::game_settings().store_page.c_str());
    });
}

void shut_down() {
    if (backend::Backend* server = backend::current()) server->client().send_queue().stop();
    if (platform::has_services()) {
        platform::services().quit->quit();
    } else {
        // Without platform services the engine itself ends the game, so quitting works there too.
        engine::Engine::current().quit();
    }
}

}  // namespace room_device
