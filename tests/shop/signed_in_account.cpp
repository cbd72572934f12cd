/*
 * Signs a guest in on the current backend when a client is asked for, and polls that client each
 * frame. The component is reachable through the static scrip from awake until on_destroy.
 */
#include "tests/shop/signed_in_account.h"

#include "platform/backend/Backend.h"
#include "platform/crypto/Digest.h"
#include "tests/support/Answered.h"

namespace {

bool sign_in_as_guest(backend::Client& client) {
    // The steps run until one succeeds. The id is derived from the install's secret, so it stays
    // the same and sign-up is needed only when the login fails.
    if (client.is_signed_in() || settled(client, client.login_with_token()).is_success()) return true;
    const std::string secret = client.install_secret();
    const std::string id = "guest-" + platform::sha256_hex("guest id", secret).substr(0, 20);
    return settled(client, client.custom_login(id, secret)).is_success() ||
           settled(client, client.custom_sign_up(id, secret)).is_success();
}

}  // namespace

void SignedInAccount::awake() { scrip = this; }

void SignedInAccount::on_destroy() {
    // Another instance may have taken the pointer since; only the own one is cleared.
    if (scrip == this) scrip = nullptr;
}

backend::Client* SignedInAccount::signed_in_client() {
    backend::Backend* running = backend::current();
    if (!running || !sign_in_as_guest(running->client())) return nullptr;
    return &running->client();
}

void SignedInAccount::update() {
    if (backend::Backend* running = backend::current()) running->client().poll();
}
