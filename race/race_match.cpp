// The match flow over the match service and the relay messages between the two racers.
#include <algorithm>

#include "core/SceneIndex.h"
#include "core/in_language.h"
#include "core/loading.h"
#include "core/logo.h"
#include "core/network.h"
#include "core/seams/Account.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/backend/Client.h"
#include "race/race_controller.h"

namespace {

backend::MatchClient* match() {
    backend::Client* client = Account::client();
    return client ? &client->match() : nullptr;
}

std::string words(std::string_view korean, std::string_view english) {
    return std::string(in_language(korean, "", english));
}

// Match-making asks again at most this many times, each after a longer pause.
constexpr int most_attempts = 6;
float backoff(int attempt) { return 0.25f * static_cast<float>(1 << std::min(attempt, 4)); }

}  // namespace

int64_t race_controller::own_session() const {
    backend::MatchClient* service = match();
    return service ? service->own_session_id() : 0;
}

void race_controller::join_Match() {
    backend::MatchClient* service = match();
    if (!service) return;
    service->join_match_making_server();
    isConnectMatchServer = true;
}

void race_controller::OnJoinMatchMakingServer(int code) {
    backend::MatchClient* service = match();
    if (!service) return;
    if (code != 0) {
        engine::log("서버접속실패");
        isConnectMatchServer = false;
        firs_txt->text =
            words("서버접속실패 다시 접속해주세요.", "Server failed connection Please try again.");
        service->leave_match_making_server();
        retry([this] { join_Match(); });
        return;
    }
    firs_txt->text = words("유저 찾는중...", "Looking for Users");
    engine::log("서버접속중");
    service->create_match_room();
}

void race_controller::OnMatchRoomCreated(int code) {
    backend::MatchClient* service = match();
    if (!service) return;
    if (code != 0) {
        service->leave_match_making_server();
        retry([this] { join_Match(); });
        return;
    }
    RandomMatch();
}

void race_controller::RandomMatch() {
    if (backend::MatchClient* service = match())
        service->request_match_making(backend::MatchType::random, backend::MatchMode::one_on_one,
                                      dog() ? race_settings::dog_card : race_settings::cat_card);
}

void race_controller::OnMatchMakingResponse(int code, const std::string& address, int port,
                                            const std::string& token) {
    backend::MatchClient* service = match();
    if (!service) return;
    switch (code) {
        case 0:
            firs_txt->text = words("유저 찾는중...", "Looking for Users");
            if (isConnectInGameServer) return;
            service->join_in_game_server(address, port, false);
            isConnectInGameServer = true;
            isJoinGameRoom = false;
            inGameRoomToken = token;
            engine::log("성공");
            break;
        case 1:
            engine::log("다시");
            service->cancel_match_making();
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
    if (match_attempts >= most_attempts) return;
    const float pause = backoff(match_attempts++);
    start_routine(after(pause, std::move(again)));
}

engine::Routine race_controller::after(float pause, std::function<void()> then) {
    co_await engine::seconds(pause);
    if (logo::Multi_mode == "Multi" && !start_set) then();
}

void race_controller::OnSessionJoinInServer(int code) {
    if (code != 0) return;
    if (isJoinGameRoom) {
        engine::log("isJoinGameRoom이 있음");
        return;
    }
    if (inGameRoomToken.empty()) {
        engine::log("error: 인게임 서버 접속 성공했으나 룸 토큰이 없습니다.");
        return;
    }
    engine::log("인게임 서버 접속 성공");
    isJoinGameRoom = true;
    if (backend::MatchClient* service = match()) service->join_game_room(inGameRoomToken);
}

void race_controller::ProcessMatchInGameSessionList(
    const std::vector<std::pair<int64_t, std::string>>& sessions, int64_t own) {
    back_btn->set_active(false);
    for (const auto& [session, nickname] : sessions)
        if (session != own) {
            sessionIdList.push_back(session);
            if (op_account_nick.empty()) op_account_nick = nickname;
        }
}

void race_controller::OnMatchInGameAccess(int64_t session, const std::string& nickname, int64_t own) {
    if (!dog()) back_btn->set_active(false);
    firs_txt->text = words("유저 입장", "user entry");
    if (session == own) return;
    sessionIdList.push_back(session);
    if (op_account_nick.empty()) op_account_nick = nickname;
}

void race_controller::OnMatchInGameStart() {
    start_set = true;
    if (ani) ani.stop();
    start_routine(time_ani());
}

void race_controller::OnLeaveInGameServer() {
    if (!isConnectInGameServer) return;
    engine::log("다시매칭");
    if (backend::MatchClient* service = match()) service->cancel_match_making();
    retry([this] { RandomMatch(); });
    // A race under way cannot be matched again: unless the service answers meanwhile, it ends.
    if (start_set && !outcome) start_routine(end_without_service());
}

engine::Routine race_controller::end_without_service() {
    co_await engine::seconds(race_rules::lost_service_seconds);
    if (outcome) co_return;
    engine::log("race: the match service is gone, the race ends");
    end_Match();
    network::show_offline_message();
    game_over(own_verdict().value_or(Outcome::lose));
}

void race_controller::OnSessionOffline() {
    end_Match();
    game_over(Outcome::win);
}

void race_controller::OnMatchResult(const backend::MatchResult& reported) {
    isConnectInGameServer = false;
    if (const std::optional<Outcome> verdict = own_verdict()) {
        game_over(*verdict);
        return;
    }
    const int64_t own = own_session();
    const auto holds = [own](const std::vector<int64_t>& list) {
        return std::find(list.begin(), list.end(), own) != list.end();
    };
    // A result that does not name this player (the other side gave up without naming us) is a win.
    game_over(holds(reported.losers) ? Outcome::lose : holds(reported.draws) ? Outcome::draw : Outcome::win);
}

void race_controller::end_Match() {
    backend::MatchClient* service = match();
    if (isConnectInGameServer) {
        isConnectInGameServer = false;
        if (service) service->leave_in_game_server();
    }
    if (isConnectMatchServer) {
        isConnectMatchServer = false;
        if (service) {
            service->cancel_match_making();
            service->leave_match_making_server();
        }
    }
}

void race_controller::leave_match_making() {
    if (backend::MatchClient* service = match()) service->leave_match_making_server();
}

void race_controller::leave() {
    if (logo::Multi_mode == "Multi") {
        const std::optional<Outcome> verdict = own_verdict();
        if (isConnectInGameServer && !outcome && !verdict) {
            send_message(relay::over_leaving());
            report({opponent()}, {own_session()}, {});
            end_Match();
            game_over(Outcome::lose);
        } else if (isConnectInGameServer && verdict) {
            // The "over" exchange has decided and reported already: the verdict stands, nothing is sent.
            end_Match();
            game_over(*verdict);
        } else {
            end_Match();
        }
    }
    go_home();
}

void race_controller::send_message(const std::string& text) {
    backend::MatchClient* service = match();
    if (!service || !isConnectInGameServer) return;
    service->send_to_game_room(std::vector<uint8_t>(text.begin(), text.end()));
}

void race_controller::report(const std::vector<int64_t>& winners, const std::vector<int64_t>& losers,
                             const std::vector<int64_t>& draws) {
    backend::MatchClient* service = match();
    if (!service) return;
    if (!winners.empty())
        engine::log("결과전송 승자" + std::to_string(winners.front()) + " 패자" +
                    std::to_string(losers.front()));
    service->report_match_end({winners, losers, draws});
}

std::optional<race_rules::Outcome> race_controller::own_verdict() const {
    if (result == "win") return Outcome::win;
    if (result == "lose") return Outcome::lose;
    if (!result.empty()) return Outcome::draw;
    return std::nullopt;
}

void race_controller::OnRealTimeMessageReceived(const std::vector<uint8_t>& bytes) {
    const std::optional<relay::Message> message = relay::parse(bytes);
    if (message) apply(*message);
}

void race_controller::apply(const relay::Message& message) {
    switch (message.kind) {
        case relay::Kind::nickname:
            op_nick = message.text;
            op_nickname_txt->text = message.text;
            break;
        case relay::Kind::clothes:
            load_look(op_look, "clothes", message.number);
            break;
        case relay::Kind::neck:
            load_look(op_look, "neck", message.number);
            break;
        case relay::Kind::hat:
            load_look(op_look, "hat", message.number);
            break;
        case relay::Kind::skin:
            load_look(op_look, "skin", message.number);
            break;
        case relay::Kind::score:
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

void race_controller::over_decision(float t) {
    op_time = t;
    if (my_status) {
        time += 10;
        send_message(relay::over(time));
        lock_taps();
        my_status = false;
    }
    if (op_time < time) {
        result = "lose";
        opponent_over_won();
        report({opponent()}, {own_session()}, {});
    } else if (op_time > time) {
        result = "win";
        report({own_session()}, {opponent()}, {});
    } else {
        result = draw_text();
        opponent_over_won();
        report({}, {}, {own_session(), opponent()});
    }
}
