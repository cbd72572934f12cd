#pragma once
// The account of the shop's tests: a guest signed in on the local backend (its id and password from the
// install's secret), whose client is polled every frame so that the uploads' callbacks are answered. The
// account layer sits above the shop, so its tests bring this small one of their own.
#include "core/seams/Account.h"
#include "engine/object/Component.h"

class SignedInAccount : public engine::Component, public Account {
  public:
    backend::Client* signed_in_client() override;
    bool backend_initialized() const override { return true; }
    void alram_win_open(const std::string&) override {}
    void SaveToCloud() override {}

    void awake() override;
    void update() override;
    void on_destroy() override;
};
