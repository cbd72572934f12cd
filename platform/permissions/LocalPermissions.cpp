/*
 * Decides by fixed rules and the camera flag given at construction; a request logs the same answer
 * granted() gives and changes nothing.
 */
#include "platform/permissions/LocalPermissions.h"

#include <string>

#include "engine/core/Log.h"

namespace platform {

bool LocalPermissions::granted(std::string_view permission) const {
    if (permission == post_notifications_permission) return true;
    if (permission == camera_permission) return has_camera_;
    return false;
}

void LocalPermissions::request(std::string_view permission) {
    engine::log("permission " + std::string(permission) + (granted(permission) ? " granted" : " refused"));
}

}  // namespace platform
