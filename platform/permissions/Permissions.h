#pragma once
// Runtime permissions, by their platform names. A request shows the system's
// dialog; the game never waits for the answer but asks granted() again later.
#include <string_view>

namespace platform {

inline constexpr std::string_view post_notifications_permission = "android.permission.POST_NOTIFICATIONS";
inline constexpr std::string_view camera_permission = "android.permission.CAMERA";

class Permissions {
  public:
    virtual ~Permissions() = default;
    virtual bool granted(std::string_view permission) const = 0;
    virtual void request(std::string_view permission) = 0;
};

}  // namespace platform
