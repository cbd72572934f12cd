#include "platform/Services.h"

#include <stdexcept>

namespace platform {

namespace {
Services* installed = nullptr;
}

Services& services() {
    if (!installed) throw std::logic_error("no platform services are installed");
    return *installed;
}

bool has_services() { return installed != nullptr; }

UseServices::UseServices(Services& set) : previous_(installed) { installed = &set; }

UseServices::~UseServices() { installed = previous_; }

}  // namespace platform
