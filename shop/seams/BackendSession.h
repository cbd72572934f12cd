#pragma once
// BackendSession: the stand-in of the account (core/seams/Account) until the account layer is part of
// the game. It makes itself the account while no other is there. Its signed-in client is the install
// logged in with its stored token, else as a guest account of its own (its id derived from the
// install's secret, its password that secret); it polls that client once a frame so that the uploads'
// callbacks are answered. The account code has not started the backend (backend_initialized is false),
// nothing is saved to the cloud, and its system dialog is the home room's own.
#include "core/seams/Account.h"
#include "engine/object/Component.h"

class BackendSession : public engine::Component, public Account {
  public:
    // Whether the account layer is missing (the account is this stand-in or none): the jobs of that
    // layer's login are then left to the shop.
    static bool no_account_layer();

    backend::Client* signed_in_client() override;
    bool backend_initialized() const override { return false; }
    void alram_win_open(const std::string& type) override;
    void SaveToCloud() override {}

    void awake() override;
    void update() override;
    void on_destroy() override;
};
