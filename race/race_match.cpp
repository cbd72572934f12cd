// The match flow over the match service and the relay messages between the two racers.
#include <algorithm>

#include "core/in_language.h"
#include "core/logo.h"
#include "core/network.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/backend/Client.h"
#include "race/race_controller.h"

void race_controller::join_Match() { link_.join_match_making(); }

void race_controller::OnJoinMatchMakingServer(int code) {
    if (!race::MatchLink::service()) return;
    // A failed join is tried again from the start of the flow, while the card tells the player
    // about it.
    if (!link_.match_making_joined(code)) {
        engine::log("서버접속실패");
        firs_txt->text = std::string(
            in_language("서버접속실패 다시 접속해주세요.", "", "Server failed connection Please try again."));
        retry([this] { join_Match(); });
        return;
    }
    firs_txt->text = std::string(in_language("유저 찾는중...", "", "Looking for Users"));
    engine::log("서버접속중");
}

void race_controller::OnMatchRoomCreated(int code) {
    if (!race::MatchLink::service()) return;
    if (code != 0) {
        // The match-making connection is given up here, so the retry has to join again and cannot
        // simply repeat the request.
        link_.leave_match_making();
        retry([this] { join_Match(); });
        return;
    }
    RandomMatch();
}

void race_controller::RandomMatch() {
    // Dog and cat races ask with different cards, each naming its own kind of match.
    link_.request_match(dog() ? race_settings::dog_card : race_settings::cat_card);
}

void race_controller::OnMatchMakingResponse(int code, const std::string& address, int port,
                                            const std::string& token) {
    if (!race::MatchLink::service()) return;
    // Code 0 moves on to the in-game server, and code 1 cancels the request and asks again later.
    // Codes 9 and 10009 are only logged, so the race goes on waiting until wait_timer hands it to
    // the computer.
    switch (code) {
        case 0:
            firs_txt->text = std::string(in_language("유저 찾는중...", "", "Looking for Users"));
            if (link_.join_in_game_server(address, port, token)) engine::log("성공");
            break;
        case 1:
            engine::log("다시");
            link_.cancel_match_making();
            retry([this] { RandomMatch(); });
            break;
        case 9:
            engine::log("매칭에대해 잘못된 요청");
            break;
        case 10009:
            engine::log("매칭신청 취소");
            break;
        default:
            break;
    }
}

void race_controller::retry(std::function<void()> again) {
    // next_retry may give no pause, and then nothing more is tried.
    if (const std::optional<float> pause = link_.next_retry()) start_routine(after(*pause, std::move(again)));
}

engine::Routine race_controller::after(float pause, std::function<void()> then) {
    co_await engine::seconds(pause);
    // The check comes after the pause because the wait may have ended meanwhile, either with a
    // started match or with a switch to the computer.
    if (logo::Multi_mode == "Multi" && !start_set) then();
}

void race_controller::OnSessionJoinInServer(int code) {
    if (code == 0) link_.in_game_server_joined();
}

void race_controller::ProcessMatchInGameSessionList(
    const std::vector<std::pair<int64_t, std::string>>& sessions, int64_t own) {
    back_btn->set_active(false);
    for (const auto& [session, nickname] : sessions) link_.add_player(session, nickname, own);
}

void race_controller::OnMatchInGameAccess(int64_t session, const std::string& nickname, int64_t own) {
    if (!dog()) back_btn->set_active(false);
    firs_txt->text = std::string(in_language("유저 입장", "", "user entry"));
    link_.add_player(session, nickname, own);
}

void race_controller::OnMatchInGameStart() {
    // Set first, this flag turns away wait_timer and any pending retry, so neither can disturb the
    // race that starts here.
    start_set = true;
    if (ani) ani.stop();
    start_routine(time_ani());
}

void race_controller::OnLeaveInGameServer() {
    // OnMatchResult clears this flag, so leaving the server after a result is taken as the normal
    // end and asks for no new match.
    if (!link_.isConnectInGameServer) return;
    engine::log("다시매칭");
    link_.cancel_match_making();
    // For a race that has started this comes to nothing, since after() refuses once start_set is
    // true. It serves a connection lost before the start.
    retry([this] { RandomMatch(); });
    // A race under way cannot be matched again: unless the service answers meanwhile, it ends.
    if (start_set && !outcome) start_routine(end_without_service());
}

engine::Routine race_controller::end_without_service() {
    co_await engine::seconds(race_rules::lost_service_seconds);
    // A result may have arrived during the pause, and then the race has already ended and been
    // paid.
    if (outcome) co_return;
    engine::log("race: the match service is gone, the race ends");
    end_Match();
    network::show_offline_message();
    // If the finish times were already compared, that verdict holds. Otherwise the player loses.
    game_over(finish_.verdict().value_or(Outcome::lose));
}

void race_controller::OnSessionOffline() {
    end_Match();
    game_over(Outcome::win);
}

void race_controller::OnMatchResult(const backend::MatchResult& reported) {
    link_.isConnectInGameServer = false;
    // The verdict from the exchanged finish times comes before the service's lists, so the window
    // agrees with what over_decision reported.
    if (const std::optional<Outcome> verdict = finish_.verdict()) {
        game_over(*verdict);
        return;
    }
    const int64_t own = link_.own_session();
    const auto holds = [own](const std::vector<int64_t>& list) {
        return std::find(list.begin(), list.end(), own) != list.end();
    };
    // A result that does not name this player (the other side gave up without naming us) is a win.
    game_over(holds(reported.losers) ? Outcome::lose : holds(reported.draws) ? Outcome::draw : Outcome::win);
}

// The leave button and the result window's exit both come here. Only a connected race without
// outcome or verdict is given up as a loss. After a finished race, game_over keeps the outcome it
// has, so nothing is paid twice.
void race_controller::leave() {
    if (logo::Multi_mode == "Multi") {
        const std::optional<Outcome> verdict = finish_.verdict();
        if (link_.isConnectInGameServer && !outcome && !verdict) {
            // The message and the report need the open connection, so both go out before
            // end_Match. The opponent is reported as winner and this player as loser.
            send_message(relay::over_leaving());
            link_.report({link_.opponent()}, {link_.own_session()}, {});
            end_Match();
            game_over(Outcome::lose);
        } else if (link_.isConnectInGameServer && verdict) {
            // The "over" exchange has decided and reported already: the verdict stands, nothing is sent.
            end_Match();
            game_over(*verdict);
        } else {
            end_Match();
        }
    }
    go_home();
}

void race_controller::OnRealTimeMessageReceived(const std::vector<uint8_t>& bytes) {
    const std::optional<relay::Message> message = relay::parse(bytes);
    // Bytes that do not parse as a relay message are ignored.
    if (message) apply(*message);
}

void race_controller::apply(const relay::Message& message) {
    switch (message.kind) {
        case relay::Kind::nickname:
            op_nick = message.text;
            op_nickname_txt->text = message.text;
            break;
        case relay::Kind::clothes:
            load_op_look("clothes", message.number);
            break;
        case relay::Kind::neck:
            load_op_look("neck", message.number);
            break;
        case relay::Kind::hat:
            load_op_look("hat", message.number);
            break;
        case relay::Kind::skin:
            load_op_look("skin", message.number);
            break;
        case relay::Kind::score:
            // op_score counts the messages, while the number inside the message goes to the pet.
            // The countdown in time_ani relies on this count.
            op_score += 1;
            opponent_score(message.number);
            break;
        case relay::Kind::over:
            over_decision(message.time);
            break;
        case relay::Kind::emo:
            play("emo_sound", 1.0f);
            show_emo(false, message.text);
            break;
    }
}

// Both sides end up comparing two times. Say A finishes at 20.00 and sends it: B, still running,
// adds the penalty to its own clock, answers with that time and decides, and A decides when the
// answer arrives. Nothing is paid here; game_over follows from OnMatchResult, leave or
// end_without_service.
void race_controller::over_decision(float t) {
    // A player who has finished sent the time in own_finish already, so there is no second answer
    // and the exchange ends after one message each way.
    if (my_status) {
        time += race::FinishOrder::late_penalty;
        send_message(relay::over(time));
        lock_taps();
        my_status = false;
    }
    const int64_t own = link_.own_session();
    const int64_t other = link_.opponent();
    switch (finish_.decide(time, t, draw_text())) {
        case Outcome::lose:
            opponent_over_won();
            // The lists are winners, losers and draws, in that order.
            link_.report({other}, {own}, {});
            break;
        case Outcome::win:
            link_.report({own}, {other}, {});
            break;
        case Outcome::draw:
            opponent_over_won();
            link_.report({}, {}, {own, other});
            break;
    }
}
