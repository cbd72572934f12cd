#pragma once
// A federated sign-in kit (a Google-like or an Apple-like account provider).
// Signing in asks the player and answers later with the provider's name and a
// token that stands for the same person every time, which the game hands to
// the backend.
#include <functional>
#include <string>

namespace platform {

struct SignInResult {
    enum class Status { signed_in, cancelled, failed };
    Status status = Status::failed;
    std::string provider;  // "google" or "apple"
    std::string token;     // set when signed in
    std::string error;     // set when failed

    static SignInResult signed_in(std::string provider, std::string token) {
        return {Status::signed_in, std::move(provider), std::move(token), {}};
    }
};

class SignInKit {
  public:
    virtual ~SignInKit() = default;
    virtual std::string provider() const = 0;
    // done runs once, during the call or later, on the main thread.
    virtual void sign_in(std::function<void(const SignInResult&)> done) = 0;
};

}  // namespace platform
