#pragma once
// A device for tests, every answer set by the test.
#include "platform/device/Device.h"

namespace platform {

class FakeDevice : public Device {
  public:
    std::string device_id = "0123456789abcdef0123456789abcdef";
    std::string device_model = "Test Device";
    std::string os = "Linux";
    std::string language = "English";

    std::string id() override { return device_id; }
    std::string model() const override { return device_model; }
    std::string operating_system() const override { return os; }
    std::string system_language() const override { return language; }
};

}  // namespace platform
