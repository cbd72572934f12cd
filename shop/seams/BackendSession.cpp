/*
 * Signs in on demand: the first call of signed_in_client that finds a backend running but no login
 * tries token, guest login and guest sign-up in turn and stops at the first success. Callers must
 * expect null, and a later call tries again.
 */
#include "shop/seams/BackendSession.h"

#include "engine/core/Log.h"
#include "home/SystemDialog.h"
#include "platform/backend/Backend.h"
#include "platform/crypto/Digest.h"

namespace {

bool sign_in_as_guest(backend::Client& client) {
    if (client.login_with_token().is_success()) return true;
    const std::string secret = client.install_secret();
    // The same secret gives the same id, so a later run finds the guest account made earlier
    // instead of signing up anew.
    const std::string id = "guest-" + platform::sha256_hex("guest id", secret).substr(0, 20);
    if (client.custom_login(id, secret).is_success()) return true;
    backend::Result made = client.custom_sign_up(id, secret);
    if (!made.is_success()) engine::log("guest sign-up failed " + made.status_code);
    return made.is_success();
}

}  // namespace

bool BackendSession::no_account_layer() { return !scrip || dynamic_cast<BackendSession*>(scrip); }

void BackendSession::awake() {
    if (!scrip) scrip = this;
}

void BackendSession::on_destroy() {
    if (scrip == this) scrip = nullptr;
}

backend::Client* BackendSession::signed_in_client() {
    backend::Backend* running = backend::current();
    if (!running) return nullptr;
    backend::Client& client = running->client();
    if (client.is_signed_in() || sign_in_as_guest(client)) return &client;
    return nullptr;
}

void BackendSession::alram_win_open(const std::string& type) {
    if (SystemDialog::current) SystemDialog::current->open(type);
}

void BackendSession::update() {
    // Only the session registered as the account polls, so a second one never polls the client
    // twice in a frame.
    if (scrip != this) return;
    if (backend::Backend* running = backend::current()) running->client().poll();
}
