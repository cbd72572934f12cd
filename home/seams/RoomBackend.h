#pragma once
// RoomBackend: the backend calls of the home room. The layer that starts the backend client implements
// it and makes itself current; without one the room is offline: the client never reports itself ready,
// game logs are answered as failed, and there is no send queue or account to withdraw.
#include <functional>
#include <string>

class RoomBackend {
public:
    static inline RoomBackend* current = nullptr;

    virtual ~RoomBackend() = default;

    virtual bool is_initialized() const = 0;
    // A game log of one named whole value; done runs with the answer's success, now or later.
    virtual void insert_game_log(const std::string& type, const std::string& key, int value,
                                 std::function<void(bool ok)> done) = 0;
    virtual void stop_send_queue() = 0;
    // Withdraws the player's account; done runs with the answer's success.
    virtual void withdraw_account(std::function<void(bool ok)> done) = 0;

    // The calls the room makes, offline when no backend is there.
    static bool ready();
    static void game_log(const std::string& type, const std::string& key, int value,
                         std::function<void(bool ok)> done = {});
    static void stop_queue();
    static void withdraw(std::function<void(bool ok)> done);
};
