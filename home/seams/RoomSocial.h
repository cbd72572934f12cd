#pragma once
// RoomSocial: the windows of the leaderboards and the friends that open over the home room. The social
// layer implements it and makes itself current while its windows exist.
namespace engine {
class GameObject;
}

class RoomSocial {
public:
    static inline RoomSocial* current = nullptr;

    virtual ~RoomSocial() = default;

    // The ranking window.
    engine::GameObject* rank_win = nullptr;
    // The friends window: its notice, its message editor, the room preview, the window itself, its
    // friend list and its messages.
    engine::GameObject* alram_ = nullptr;
    engine::GameObject* message_sand_win = nullptr;
    engine::GameObject* miri_win = nullptr;
    engine::GameObject* win = nullptr;
    engine::GameObject* frands_win = nullptr;
    engine::GameObject* message_win = nullptr;

    // Closes the room preview of another player.
    virtual void out_miri_click() = 0;
};
