#pragma once
// Sign-in on a desktop: the local user is the account. The token is a SHA-256
// of the provider, its service identifier and the device id, so it is the
// same on every sign-in of this install, differs between providers, and tells
// nothing about the device id.
#include <string>

#include "platform/device/Device.h"
#include "platform/signin/SignInKit.h"

namespace platform {

class LocalSignInKit : public SignInKit {
  public:
    LocalSignInKit(std::string provider, std::string service_id, Device& device)
        : provider_(std::move(provider)), service_id_(std::move(service_id)), device_(device) {}

    std::string provider() const override { return provider_; }
    void sign_in(std::function<void(const SignInResult&)> done) override;

  private:
    std::string provider_;
    std::string service_id_;
    Device& device_;
};

}  // namespace platform
