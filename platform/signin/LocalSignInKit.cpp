#include "platform/signin/LocalSignInKit.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace platform {

namespace {

std::string sha256_hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 is not available");
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 0xf];
    }
    return hex;
}

}  // namespace

void LocalSignInKit::sign_in(std::function<void(const SignInResult&)> done) {
    SignInResult result;
    try {
        result = SignInResult::signed_in(provider_, sha256_hex(provider_ + "\n" + service_id_ + "\n" + device_.id()));
    } catch (const std::exception& e) {
        result = {SignInResult::Status::failed, provider_, {}, e.what()};
    }
    done(result);
}

}  // namespace platform
