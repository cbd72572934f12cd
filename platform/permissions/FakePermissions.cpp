/*
 * A permission the test never set counts as not granted, and a request is recorded whether or not
 * an answer was prepared for it.
 */
#include "platform/permissions/FakePermissions.h"

namespace platform {

bool FakePermissions::granted(std::string_view permission) const {
    auto it = granted_.find(permission);
    return it != granted_.end() && it->second;
}

void FakePermissions::request(std::string_view permission) {
    requests_.emplace_back(permission);
    if (auto answer = answers_.find(permission); answer != answers_.end())
        set_granted(permission, answer->second);
}

}  // namespace platform
