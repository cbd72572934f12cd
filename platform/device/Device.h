#pragma once
// What the game may know of the device it runs on.
#include <string>

namespace platform {

class Device {
  public:
    virtual ~Device() = default;
    // A stable identifier of this install (not of the person).
    virtual std::string id() = 0;
    virtual std::string model() const = 0;
    // The operating system as text, e.g. "Linux".
    virtual std::string operating_system() const = 0;
    // The system language's English name: "Korean", "Japanese", "English", "Thai", ...
    virtual std::string system_language() const = 0;
};

}  // namespace platform
