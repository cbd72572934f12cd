#include "core/seams/Account.h"

#include "core/logo.h"

backend::Client* Account::client() { return scrip ? scrip->signed_in_client() : nullptr; }

bool Account::backend_ready() { return scrip && scrip->backend_initialized(); }

void Account::open_dialog(const std::string& type) {
    if (scrip) scrip->alram_win_open(type);
}

void Account::save_linked_account() {
    std::string type = logo::login_type;
    if (type == "" || type == "uuid" || !scrip) return;
    scrip->SaveToCloud();
}
