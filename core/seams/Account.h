#pragma once
// Account: the player's account and its backend session as every scene reaches them. The account
// layer implements it and makes itself scrip while it runs. Every static call does nothing, or answers
// "none", while it is empty.
#include <nlohmann/json.hpp>
#include <string>

namespace backend {
class Client;
}

namespace engine {
class GameObject;
}

class Account {
  public:
    static inline Account* scrip = nullptr;

    virtual ~Account() = default;

    // The account's windows the room's back key closes; any may be none.
    engine::GameObject* save_load_win = nullptr;
    engine::GameObject* check_win = nullptr;
    engine::GameObject* notice_win = nullptr;

    // The backend client, signed in; none without a backend or while signed out.
    virtual backend::Client* signed_in_client() = 0;
    // Whether the account code has started the backend client.
    virtual bool backend_initialized() const = 0;
    // Opens the system dialog of a type; its OK acts by the type.
    virtual void alram_win_open(const std::string& type) = 0;
    // Saves the whole profile to the cloud (offline: message 10 and nothing else).
    virtual void SaveToCloud() = 0;

    // The calls the scenes make.
    static backend::Client* client();
    static bool backend_ready();
    static void open_dialog(const std::string& type);
    // A cloud save, for a linked account only (logo::login_type neither "" nor "uuid").
    static void save_linked_account();

    // A game log ("adopt_start", "skin", ...). Logs wait here until the account is signed in and are then
    // handed to the backend's send queue; one that finds the backend unreachable or the session gone
    // waits for the next chance, so none is dropped.
    static void game_log(const std::string& type, const nlohmann::json& values);
    // Hands the waiting game logs to the signed-in client's send queue; the account calls it.
    static void send_game_logs();
    static size_t waiting_game_logs();

    // While a dialog without a close button is up, the back key leaves it up.
    virtual bool blocking_dialog_up() const { return false; }
    static bool dialog_blocks_back_key();
};
