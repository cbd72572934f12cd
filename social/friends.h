#pragma once
// friends: the friends window of the home room. It lists up to 20 friends and the requests the player
// received, requests a friend by nickname, keeps a box of up to 20 received messages, writes, answers
// and deletes messages, breaks friendships and visits a friend's room in the room preview. Its own
// requests are withdrawn from the third calendar day after they were sent. The backend's real-time
// notices (a request arrived, a request was accepted, a message arrived) refresh the lists while the
// room runs, whether or not the window is open.
//
// The rows are the window's own pooled friend, request and message rows, filled in list order after a
// reset, so row slot i holds entry i of the last load; every key a row acts on is kept here by its slot.
#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/sprite/Sprite.h"
#include "social/FriendRows.h"
#include "social/FriendsWindow.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

class RoomPreview;

class friends : public engine::Component, public FriendsWindow {
  public:
    static inline friends* script = nullptr;
    static constexpr int list_size = 20;

    // Scene fields.
    engine::GameObject *win = nullptr, *frands_win = nullptr, *message_win = nullptr,
                       *message_sand_win = nullptr, *alram_ = nullptr;
    engine::GameObject *wait_txt_f = nullptr, *wait_txt = nullptr;
    engine::Text *friend_num = nullptr, *message_num = nullptr;
    // 0 the message being written, 1 the nickname to request.
    std::array<engine::InputField*, 2> input_{};
    engine::Image *tap_f = nullptr, *tap_m = nullptr;
    // 0 friends tab chosen, 1 friends tab not chosen, 2 messages tab chosen, 3 messages tab not chosen.
    std::array<engine::Sprite, 4> tap_sp;
    engine::AudioClip btn_sound;
    RoomPreview* preview = nullptr;
    FriendRows rows;

    // What the rows stand for, by slot.
    std::array<std::string, list_size> friends_nickname, friends_indate, friends_re_indate, message_indate;
    int message_amount = 0;
    bool temp = false, click = false;
    std::string temp_indate;
    int temp_meesage_num = -1;

    // The window's buttons, by the pressed object's game name: "friends", "message", "message_sand_close",
    // "friends_close".
    void on_btn(const std::string& btn);
    void request(const std::string& txt);
    void sand_message_after(const std::string& txt);

    // The rows' buttons.
    void sand_message_befor(const std::string& nick, int message_num) override;
    void del_message(int num) override;
    void apply(int num) override;
    void reject(int num) override;
    void miri_click(int num) override;
    void breach(int num) override;

    // A notice of the backend: "accepted", "request" or "message".
    void on_notice(const std::string& kind);

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

  private:
    void Request_list();
    engine::Routine withdraw_overdue_requests();
    engine::Routine start_ani();
    engine::Routine friends_list(std::string status);
    engine::Routine received_f();
    engine::Routine message_ani();
    engine::Routine message_list();
    engine::Routine ask_friend(std::string nickname);
    engine::Routine accept(int num);
    engine::Routine break_friendship(std::string in_date);
    engine::Routine open_message_to(std::string nick);
    engine::Routine visit(size_t slot);
    void play_button_sound();
    void show_message(int number);
    void show_count(engine::Text* label, int count);
    bool slot_ok(int num) const { return num >= 0 && num < list_size; }

    // Loads started later than a running one of the same list win: a load whose number is no longer
    // the newest ends at its wait, so two loads never fill the rows together.
    int friend_loads_ = 0, message_loads_ = 0, request_loads_ = 0;
};
