#pragma once
// Permissions on a desktop: there is nothing to ask. Notifications are always
// allowed; the camera is allowed exactly when the machine has one; anything
// else is refused.
#include "platform/permissions/Permissions.h"

namespace platform {

class LocalPermissions : public Permissions {
  public:
    explicit LocalPermissions(bool has_camera) : has_camera_(has_camera) {}

    bool granted(std::string_view permission) const override;
    // Only logs what the answer is.
    void request(std::string_view permission) override;

  private:
    bool has_camera_;
};

}  // namespace platform
