/*
 * Turns the window's answer into a SignInResult: no name means cancelled, a name is hashed into
 * the token. An exception while the secret is fetched or stored, or while hashing, becomes a
 * failed result, so done still gets an answer.
 */
#include "platform/signin/LocalSignInKit.h"

#include <stdexcept>

#include "platform/backend/Secrets.h"
#include "platform/crypto/Digest.h"
#include "platform/signin/SignInWindow.h"

namespace platform {

void LocalSignInKit::sign_in(std::function<void(const SignInResult&)> done) {
    // The callback holds this, so the kit must outlive the open window.
    SignInWindow::show(
        engine_, provider_, language_,
        [this, done = std::move(done)](std::optional<std::string> account_name) {
            if (!account_name) {
                done({SignInResult::Status::cancelled, provider_, {}, "cancelled by the player"});
                return;
            }
            done(signed_in_as(*account_name));
        });
}

SignInResult LocalSignInKit::signed_in_as(const std::string& account_name) {
    try {
        return SignInResult::signed_in(
            provider_, sha256_hex(secret(), provider_ + "\n" + service_id_ + "\n" + account_name));
    } catch (const std::exception& e) {
        return {SignInResult::Status::failed, provider_, {}, e.what()};
    }
}

std::string LocalSignInKit::secret() {
    std::string stored = preferences_.get_string(secret_key, "");
    if (!stored.empty()) return stored;
    stored = backend::random_hex(24);
    // Stored before use: if the write throws, no token is issued from a secret that would be lost.
    preferences_.set_string(secret_key, stored);
    return stored;
}

}  // namespace platform
