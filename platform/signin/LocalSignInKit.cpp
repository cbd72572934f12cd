#include "platform/signin/LocalSignInKit.h"

#include <stdexcept>

#include "platform/crypto/Digest.h"

namespace platform {

void LocalSignInKit::sign_in(std::function<void(const SignInResult&)> done) {
    SignInResult result;
    try {
        result = SignInResult::signed_in(provider_,
                                         sha256_hex(provider_ + "\n" + service_id_ + "\n" + device_.id()));
    } catch (const std::exception& e) {
        result = {SignInResult::Status::failed, provider_, {}, e.what()};
    }
    done(result);
}

}  // namespace platform
