#pragma once
// google: the player's backend account in the home room. At the first home-room start of a run (while
// logo::scene says "logo") it checks the network, starts the backend and its send queue, checks the
// server's status and the app's version, and logs in: with the stored token first, else by
// logo::login_type (the login window for a new player, the Google or Apple sign-in, or the guest
// account). Every login ends in login_after: the user id, the nickname, the day-change reset, the
// attendance card, the mailbox and the newest notice. Later home-room starts only refresh the labels
// and the notice. It runs the backend's result poll every frame, and it is the game's Account and its
// one system dialog while it lives.
//
// The guest account's id is the device's id and the local time of its making; its password is the
// install's own random secret, so no two installs share one.
//
// This class is the face: the fields the builder sets, the handlers the windows' buttons call and the
// routines that wait on the backend. Its decisions are the account's rules: login_rules (the sign-in,
// the update stop, the guest id, the link line), cloud_save and cloud_fetch (the record's upload and its
// read), cloud_record, post_rewards, notices, dialog_types, nickname_rule, day_reset and attendance.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "account/PostRewards.h"
#include "core/GameClock.h"
#include "core/seams/Account.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/sprite/Sprite.h"
#include "platform/signin/SignInKit.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace backend {
class Client;
struct Result;
enum class Provider;
enum class PostKind;
}  // namespace backend

class google : public engine::Component, public Account, public GameClock {
  public:
    static inline google* scrip = nullptr;
    // The attendance card opens here when a login finds it due; empty until the card exists.
    static inline std::function<void()> open_attendance_card;

    engine::Text* uid_text = nullptr;
    engine::GameObject* login_win = nullptr;
    engine::GameObject* login_close = nullptr;
    engine::GameObject* connect_btn = nullptr;
    engine::Text* connect_text = nullptr;
    std::array<engine::Text*, 2> nick_texts{};  // the hub's and the settings'
    engine::GameObject* nickname_win = nullptr;
    engine::GameObject* nickname_exit = nullptr;
    engine::InputField* nickname_input = nullptr;
    // The room's system dialog, which the account asks every question in.
    engine::GameObject* alram_win = nullptr;
    engine::Text* alram_text = nullptr;
    engine::GameObject* alram_ok = nullptr;
    engine::GameObject* alram_close = nullptr;
    engine::Text* notice_title = nullptr;
    engine::Text* notice_content = nullptr;
    // What the window says until a notice has arrived; the notice's content takes its place.
    engine::GameObject* notice_none = nullptr;
    // The reward icons of the mail: 1 ruby, 2 coin, 3 energy drink, 4 ad-skip ticket, 5 gold bone,
    // 6 Bacas drink, 7 heart potion, 8 skin ticket.
    std::array<engine::Sprite, 9> get_rubu_sp{};

    // The price of the next accepted nickname: 0, or the rename price after the rename button.
    int temp_ruby = 0;

    // Account.
    backend::Client* signed_in_client() override;
    bool backend_initialized() const override { return sdk_started_; }
    void alram_win_open(const std::string& type) override;
    void SaveToCloud() override;
    bool blocking_dialog_up() const override;

    // Login.
    void login_scrip();
    void open_login_win(bool close);
    void close_login_win();
    void GoogleLogin();
    void StartAppleLogin();
    void uuid_login();
    engine::Routine login_after();
    void connect_txt();

    // The system dialog.
    void alram_win_ok(engine::GameObject& obj);
    void alram_win_close();
    void close_ask_win();

    // The nickname.
    void Nickname();
    void Nickname_exit();
    void setNickname(const std::string& st);

    // The cloud save and load, and their window: the save/load window asks first (its text alram_txt,
    // its confirm buttons buy_btn 0 save and 1 load), the wait window shows the progress and the result.
    // A save reads the player's row and updates it, or inserts one when the read found none; one upload
    // runs at a time, and a save asked for meanwhile runs once it ends, on the profile of that moment.
    engine::Text* alram_txt = nullptr;
    std::array<engine::GameObject*, 2> buy_btn{};
    engine::GameObject* wait_win = nullptr;
    engine::Text* wait_txt = nullptr;
    engine::AudioClip btn_sound;
    engine::RoutineHandle wait;
    void onclick(engine::GameObject& obj);
    void SaveToCloud_btn();
    // The first-load offer: a linked login found a cloud record and no nickname on the device.
    void load_win_first();
    // Replaces the profile with the cloud record in one transaction and boots the game on it.
    void OnSavedGameDataRead();
    // The result: 1 s, the result text ("save", "load", "fail"), 2 s, the wait window closes; after a
    // load the game boots again.
    engine::Routine finish(std::string st);
    // Starts finish(st) in place of the result that runs.
    void show_result(const std::string& st);

    // Mail, notices and support links. A post of the mailbox as its list gives it:
    using Post = post_rewards::Post;
    engine::Routine Post_Get();
    void Notice_get();
    void NoticeOne();
    void Notice_close();
    void Email_click();
    void UID_btn();
    void coupon_btn();

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

  private:
    void start_backend();
    engine::Routine start_sequence(backend::Client& client);
    bool blocked_by_version(const backend::Result& latest);
    engine::Routine guest_login();
    void federated_login(backend::Provider provider, const platform::SignInResult& result);
    engine::Routine federated_sign_in(backend::Provider provider, std::string token);
    engine::Routine offer_first_load(backend::Client& client);
    void show_nickname(const std::string& nickname);
    engine::Routine sync_nickname(backend::Client& client);
    engine::Routine create_nickname(std::string st);
    engine::Routine load_cloud_record();
    engine::Routine claim_post(backend::PostKind kind, post_rewards::Box box, Post post, std::string title);
    engine::Routine newest_notice();
    void open_attendance_card_when_due(const std::string& now);
    void reboot(bool reset);
    void open_save_load_win(std::string_view warning, bool save, bool pop);

    // The backend was started this run; later home-room starts leave it running.
    static inline bool sdk_started_ = false;
    engine::RoutineHandle notice_pulse_;
    engine::RoutineHandle window_pulse_;
};
