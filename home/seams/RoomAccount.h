#pragma once
// RoomAccount: what the home room uses of the account component. The account layer implements it and
// makes itself scrip while it runs. Without it the room's own system dialog answers the dialog types the
// room opens ("exit", "ad_dog", "ad_cat"), and nothing is saved to the cloud.
#include <string>

namespace engine {
class GameObject;
}

class RoomAccount {
public:
    static inline RoomAccount* scrip = nullptr;

    virtual ~RoomAccount() = default;

    // The account's windows the back key closes; any may be none.
    engine::GameObject* save_load_win = nullptr;
    engine::GameObject* check_win = nullptr;
    engine::GameObject* notice_win = nullptr;

    // Opens the system dialog of a type; its OK acts by the type.
    virtual void alram_win_open(const std::string& type) = 0;
    // Saves the whole profile to the cloud (offline: message 10 and nothing else).
    virtual void SaveToCloud() = 0;
    // Whether the account code has started the backend client.
    virtual bool backend_initialized() const = 0;

    // The calls the room makes.
    static void open_dialog(const std::string& type);
    // A cloud save, for a linked account only (logo::login_type neither "" nor "uuid").
    static void save_linked_account();
    static bool backend_ready();
};
