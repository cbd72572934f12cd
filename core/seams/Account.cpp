#include "core/seams/Account.h"

#include <deque>
#include <utility>

#include "core/logo.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Client.h"

namespace {

struct GameLog {
    std::string type;
    nlohmann::json values;
};

std::deque<GameLog>& outbox() {
    static std::deque<GameLog> waiting;
    return waiting;
}

// The session ended before the log went out: it is sent again once signed in. (An unanswered one the
// send queue itself keeps until the service answers.)
bool worth_again(const backend::Result& result) { return result.status_code == "401"; }

}  // namespace

backend::Client* Account::client() {
    if (scrip) return scrip->signed_in_client();
    // Scenes without the account's own objects (the races) still play as the player signed in.
    backend::Backend* running = backend::current();
    return running && running->client().is_signed_in() ? &running->client() : nullptr;
}

bool Account::backend_ready() { return scrip && scrip->backend_initialized(); }

void Account::open_dialog(const std::string& type) {
    if (scrip) scrip->alram_win_open(type);
}

void Account::save_linked_account() {
    std::string type = logo::login_type;
    if (type == "" || type == "uuid" || !scrip) return;
    scrip->SaveToCloud();
}

void Account::game_log(const std::string& type, const nlohmann::json& values) {
    outbox().push_back({type, values});
    send_game_logs();
}

void Account::send_game_logs() {
    backend::Client* signed_in = scrip ? scrip->signed_in_client() : nullptr;
    if (!signed_in) return;
    while (!outbox().empty()) {
        GameLog log = std::move(outbox().front());
        outbox().pop_front();
        signed_in->send_queue().enqueue(
            [log](backend::Client& client) { return client.insert_game_log(log.type, log.values); },
            [log](const backend::Result& result) {
                if (worth_again(result)) outbox().push_back(log);
            });
    }
}

size_t Account::waiting_game_logs() { return outbox().size(); }

bool Account::dialog_blocks_back_key() { return scrip && scrip->blocking_dialog_up(); }
