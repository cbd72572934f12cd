#pragma once
// The desktop as a device. Its id is 16 random bytes in hex, made at first use
// and kept in "device_id" of the data folder; a missing or damaged file gets a
// new id. The operating system and language come from the engine's
// configuration, the model from the machine.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>

#include "platform/device/Device.h"

namespace platform {

// Fills the buffer with unpredictable bytes; throws when it cannot.
using RandomBytes = std::function<void(std::span<unsigned char>)>;
void system_random_bytes(std::span<unsigned char> buffer);

// "Desktop (<machine>)", e.g. "Desktop (x86_64)".
std::string desktop_model();

struct DeviceFacts {
    std::string model;
    std::string operating_system;
    std::string system_language;
};

class LocalDevice : public Device {
  public:
    static constexpr const char* file_name = "device_id";

    // An empty folder keeps the id for this run only.
    LocalDevice(std::filesystem::path data_folder, DeviceFacts facts,
                RandomBytes random = system_random_bytes);

    std::string id() override;
    std::string model() const override { return facts_.model; }
    std::string operating_system() const override { return facts_.operating_system; }
    std::string system_language() const override { return facts_.system_language; }

  private:
    std::optional<std::string> stored_id() const;

    std::filesystem::path file_;
    DeviceFacts facts_;
    RandomBytes random_;
    std::optional<std::string> id_;
};

}  // namespace platform
