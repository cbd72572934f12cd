#pragma once
// Sign-in on a desktop: the sign-in window asks the player for an account name, and the token is a
// SHA-256 of the provider, its service identifier and that name, salted with this install's sign-in
// secret. So one name is the same person on every sign-in of this install, differs between providers,
// and neither the name nor the token is kept or written anywhere by the kit. The secret is made once
// and kept in the shared preferences.
#include <string>

#include "engine/Engine.h"
#include "platform/prefs/SharedPreferences.h"
#include "platform/signin/SignInKit.h"

namespace platform {

class LocalSignInKit : public SignInKit {
  public:
    static constexpr const char* secret_key = "sign_in_secret";

    LocalSignInKit(engine::Engine& engine, std::string provider, std::string service_id,
                   SharedPreferences& preferences, std::string language)
        : engine_(engine),
          provider_(std::move(provider)),
          service_id_(std::move(service_id)),
          preferences_(preferences),
          language_(std::move(language)) {}

    std::string provider() const override { return provider_; }
    // Shows the sign-in window; cancelling it answers cancelled.
    void sign_in(std::function<void(const SignInResult&)> done) override;

  private:
    SignInResult signed_in_as(const std::string& account_name);
    std::string secret();

    engine::Engine& engine_;
    std::string provider_;
    std::string service_id_;
    SharedPreferences& preferences_;
    std::string language_;
};

}  // namespace platform
