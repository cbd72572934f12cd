#pragma once
// race_controller: what the dog's race (multi) and the cat's (muti_cat_1) share. A race scene holds one
// controller: it counts down, runs the player's clock, takes the taps its pet's rules count, races the
// computer opponent or another player through the match service and its relay, and ends once in a result
// that pays the player (game_over). The pets' own controllers add their taps, their finish and how each
// runner's progress shows.
//
// Modes: logo::Multi_mode "Multi" races over the match service; "AI" (written to the static only) races
// the computer. The hub multi_event starts the match flow, polls the service and routes its events to
// the live controller of logo::pet.
//
// The result: game_over acts once per race and keeps its first verdict. A draw pays as a loss and counts
// no win. A win counts the month's and all-time wins and uploads the month's to "Sport_Ranking".
//
// The controller is the scene's face: the objects its builder sets, the handlers its buttons and the hub
// call, and the routines of the countdown, the clock and the computer opponent. Each rule is an object it
// owns: the line to the match service (race::MatchLink), the verdict of the finish times
// (race::FinishOrder), what a result pays and the offer after it (race/RacePayout.h), the computer's pace
// (ai_pace::Pace) and the runners' looks (RacerLook).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/AwayRule.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"
#include "race/AiPace.h"
#include "race/FinishOrder.h"
#include "race/MatchLink.h"
#include "race/RacePayout.h"
#include "race/RaceRules.h"
#include "race/RacerLook.h"
#include "race/RelayMessage.h"

namespace backend {
struct MatchResult;
}

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class race_controller : public engine::Component {
  public:
    using Outcome = race_rules::Outcome;

    // Scene fields, set by the builder.
    engine::Text* time_txt = nullptr;
    engine::GameObject* firs_win = nullptr;
    engine::Text* firs_txt = nullptr;
    std::vector<engine::Button*> btn;  // the tap area's buttons
    engine::GameObject* my_goal = nullptr;
    engine::GameObject* op_goal = nullptr;
    RacerLook my_look, op_look;
    engine::Text* nickname_txt = nullptr;
    engine::Text* op_nickname_txt = nullptr;
    engine::Text* my_name = nullptr;
    engine::Text* op_name = nullptr;
    engine::GameObject* emo_group = nullptr;
    engine::Image* my_emo = nullptr;
    engine::Image* op_emo = nullptr;
    std::array<engine::Sprite, 6> sp_emo;
    engine::GameObject* back_btn = nullptr;
    // The result window.
    engine::GameObject* over_win = nullptr;
    std::array<engine::GameObject*, 2> over_status_img{};
    engine::Text* coin_text = nullptr;
    engine::Text* exp_text = nullptr;
    engine::Text* star_txt = nullptr;
    // The label and count of all races won, which a loss shows.
    engine::GameObject* star_row = nullptr;
    engine::Text* coin_plus = nullptr;
    engine::Image* coin_img = nullptr;
    std::array<engine::Sprite, 2> coin_sp;
    engine::GameObject* video = nullptr;
    engine::Text* btn_txt = nullptr;
    engine::GameObject* ad_skip_win = nullptr;
    engine::GameObject* coin_plus_layer = nullptr;

    // Race state.
    float time = 0;
    int score = 0;
    int op_score = 0;
    bool my_status = true;
    bool start_set = false;
    std::string op_nick;
    std::optional<Outcome> outcome;

    // The live controller of each pet's race; the hub routes by logo::pet.
    static race_controller* live(bool dog);

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    void on_application_pause(bool paused) override;

    // Stops waiting for a match (a race that goes to the computer at once).
    void stop_wait() { ani.stop(); }
    // The computer opponent: its look, then the countdown.
    void get_data();
    // The one result entry; later calls change nothing.
    void game_over(Outcome verdict);
    // The result window's offer and ad-skip buttons, and the reward of the video.
    void video_on();
    void show_ad();
    void use_ad_skip();
    void close_ad_skip();
    void close_ad();
    // An emoticon button.
    void btn_emoticon(engine::GameObject& button);
    // The leave button: home, after giving up a running match.
    void leave();

    // The match flow (multi_event calls these).
    void join_Match();
    void OnJoinMatchMakingServer(int code);
    void OnLeaveMatchMakingServer() { link_.isConnectMatchServer = false; }
    void OnMatchRoomCreated(int code);
    void RandomMatch();
    void OnMatchMakingResponse(int code, const std::string& address, int port, const std::string& token);
    void OnSessionJoinInServer(int code);
    void ProcessMatchInGameSessionList(const std::vector<std::pair<int64_t, std::string>>& sessions,
                                       int64_t own);
    void OnMatchInGameAccess(int64_t session, const std::string& nickname, int64_t own);
    void OnMatchInGameStart();
    void OnLeaveInGameServer();
    void OnSessionOffline();
    // A verdict of our own stands; without one the service's result decides.
    void OnMatchResult(const backend::MatchResult& reported);
    void OnRealTimeMessageReceived(const std::vector<uint8_t>& bytes);
    void send_message(const std::string& text) const { link_.send(text); }
    // Leaves whatever match connection is open.
    void end_Match() { link_.leave_all(); }

    // Taps the tap area takes (the dog's buttons by name, the cat's one).
    virtual void clcik_btn(engine::GameObject& button) = 0;

  protected:
    virtual bool dog() const = 0;
    virtual const ai_pace::Course& course() const = 0;
    virtual const char* draw_text() const = 0;
    // The atlas frame names of the racing pose ("dog_running_b", "bak_cat").
    virtual const char* frame_prefix() const = 0;
    // The space bar: the tap a player makes with it.
    virtual void space_tap() = 0;
    // What the pet does as its race starts, by mode.
    virtual void at_start(bool against_ai) = 0;
    // The opponent's progress: a relayed score or the computer's step.
    virtual void opponent_score(int n) = 0;
    virtual void opponent_step(int i) = 0;
    // The computer opponent reached the finish.
    virtual void opponent_finish() = 0;
    // The opponent's "over" decided a loss or a draw.
    virtual void opponent_over_won() {}
    // Hides emoticons at an AI countdown (the dog), or leaves them (the cat).
    virtual bool hides_emoticons_against_ai() const = 0;

    // Own look, from the sprite registry, and the indexes the relay sends of it.
    virtual void show_own_look() = 0;
    virtual int own_look_index(relay::Kind kind) const = 0;

    // The player finished: over the match service, "over" with the clock.
    void own_finish();
    void lock_taps();
    void play(const char* clip, float volume = 0.8f) const;

  private:
    engine::Routine wait_timer();
    // The end of a started race whose match service is gone: its own verdict, or a loss, and message 10.
    engine::Routine end_without_service();
    engine::Routine time_ani();
    engine::Routine clock_steps(bool against_ai);
    engine::Routine op_time_ani();
    engine::Routine emo_ani(engine::Image* image, engine::Sprite sprite);
    engine::Routine coin_ani(float extra);
    void over_decision(float t);
    void apply(const relay::Message& message);
    void load_op_look(const std::string& kind, int index);
    void show_emo(bool own, const std::string& name);
    // Asks again after a pause that grows with each attempt, while the race still waits for a match.
    void retry(std::function<void()> again);
    engine::Routine after(float pause, std::function<void()> then);
    void go_home();

    race::MatchLink link_;
    race::FinishOrder finish_;
    race::ResultOffer offer_;
    engine::RoutineHandle ani, ani_my_emo, ani_op_emo;
    AwayRule away;
};
