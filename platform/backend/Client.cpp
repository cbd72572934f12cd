/*
 * Turns each game call into a named request with JSON arguments on the link, and keeps the
 * signed-in state that the answers change: the session token (on the link and in the credential
 * store), the UID, the account key and the nickname. Calls that affect this state pass a hook that
 * updates it from the result; the rest only forward their arguments. Password logins take a longer
 * way, through ask_password, which asks again while the server is busy. Answers and due retries
 * move forward only when poll() or drain() runs.
 */
#include "platform/backend/Client.h"

#include "engine/Engine.h"
#include "platform/backend/PeerValues.h"
#include "platform/backend/Secrets.h"

namespace backend {

namespace {
const char* const token_key = "session_token";
const char* const secret_key = "install_secret";

const char* provider_text(Provider provider) { return provider == Provider::google ? "google" : "apple"; }

const char* kind_text(PostKind kind) {
    switch (kind) {
        case PostKind::coupon:
            return "coupon";
        case PostKind::admin:
            return "admin";
        case PostKind::rank:
            break;
    }
    return "rank";
}

// An answer's member, null when the answer has none (or is no object at all).
nlohmann::json member_of(const nlohmann::json& answer, const char* key) {
    return answer.is_object() && answer.contains(key) ? answer[key] : nlohmann::json();
}

// One column-equals pair for each condition, in the filter's order; an empty filter gives an empty
// array, not null.
nlohmann::json where_json(const Filter& filter) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& condition : filter)
        list.push_back({{"column", condition.column}, {"equals", condition.equals}});
    return list;
}
}  // namespace

Client::Client(std::unique_ptr<Transport> transport, CredentialStore& credentials)
    : credentials_(credentials),
      link_(std::move(transport)),
      send_queue_(*this),
      notifications_(link_),
      match_(link_) {}

Answer Client::call(const std::string& name, nlohmann::json args, std::function<void(Result&)> first) {
    return link_.call(name, std::move(args), std::move(first));
}

// Several callers may poll in one frame: with an engine running, only the first drains and the
// others return at once. Without an engine there is no frame count to compare, so every call
// drains.
void Client::poll() {
    if (engine::Engine::exists()) {
        const uint64_t frame = engine::Engine::current().clock().frame_count();
        if (polled_frame_ == frame) return;
        polled_frame_ = frame;
    }
    drain();
}

void Client::drain() {
    // The time of a retry is the machine's: it paces a busy server, never the game.
    const auto now = std::chrono::steady_clock::now();
    // Due retries are moved out of busy_retries_ before any is asked, because asking can lead to a
    // new entry being pushed there, which would upset a loop still walking it.
    std::vector<BusyRetry> due;
    for (auto retry = busy_retries_.begin(); retry != busy_retries_.end();) {
        if (retry->due > now) {
            ++retry;
            continue;
        }
        due.push_back(std::move(*retry));
        retry = busy_retries_.erase(retry);
    }
    for (auto& retry : due) retry.ask();
    // Comes after the retries, so a "503" that arrives in this drain waits for a later one even if
    // its time has already passed.
    link_.drain();
}

Answer Client::get_server_status() { return call("get_server_status"); }
Answer Client::get_latest_version() { return call("get_latest_version"); }
Answer Client::get_server_time() { return call("get_server_time"); }

// Takes over the account's identity from a user object. Anything that is not an object, such as
// the null member_of gives for an absent member, leaves the present identity as it was; an object
// without a text nickname clears the nickname, so one from an earlier account cannot linger.
void Client::remember_user(const nlohmann::json& user) {
    if (!user.is_object()) return;
    uid_ = text_member(user, "uid");
    account_in_date_ = text_member(user, "inDate");
    if (user.contains("nickname") && user["nickname"].is_string())
        nickname_ = user["nickname"].get<std::string>();
    else
        nickname_.reset();
}

// Adopts a new session, and does nothing unless the call succeeded and brought a token. The token
// is taken out of the JSON, so code that reads the result afterwards does not see it. It must also
// replace the stored one, since the service spends the token that was presented to
// login_with_token or refresh_token.
void Client::signed_in(Result& result) {
    std::string token = text_member(result.json, "token");
    if (!result.is_success() || token.empty()) return;
    result.json.erase("token");
    link_.set_token(token);
    credentials_.put(token_key, token);
    remember_user(member_of(result.json, "user"));
}

// Drops the session and the identity but keeps the install secret, so install_secret() still
// returns the same value afterwards.
void Client::forget_session() {
    link_.set_token("");
    credentials_.erase(token_key);
    uid_.clear();
    account_in_date_.clear();
    nickname_.reset();
}

// Made at the first request and stored before it is returned, so later calls give the same secret.
// A fresh one would no longer match any account signed up with the old one.
std::string Client::install_secret() {
    if (auto stored = credentials_.get(secret_key)) return *stored;
    std::string secret = random_hex(24);
    credentials_.put(secret_key, secret);
    return secret;
}

// The Answer returned here is not the one call() gives: it stays open across the busy retries.
// Copies of it share one slot, so filling the copy held by the callback answers the caller.
Answer Client::password_call(const std::string& name, const nlohmann::json& args) {
    Answer answer;
    ask_password(name, args, answer, 1);
    return answer;
}

void Client::ask_password(const std::string& name, const nlohmann::json& args, const Answer& answer,
                          int tried) {
    call(name, args).then([this, name, args, answer, tried](const Result& result) {
        // tried starts at 1 and counts requests, not repeats: if most_busy_tries were 3, the third
        // "503" would go to the caller. Other failures, such as "401" or "429", are passed on at
        // once.
        if (result.status_code == "503" && tried < most_busy_tries) {
            // 100 ms is the shortest wait; the request goes out at the first drain after that.
            busy_retries_.push_back(
                {std::chrono::steady_clock::now() + std::chrono::milliseconds(100),
                 [this, name, args, answer, tried] { ask_password(name, args, answer, tried + 1); }});
            return;
        }
        Result final_result = result;
        // Before the fill, so whoever is waiting on the answer finds the token and the user
        // already in place.
        signed_in(final_result);
        answer.fill(std::move(final_result));
    });
}

Answer Client::custom_sign_up(const std::string& id, const std::string& password) {
    return password_call("custom_sign_up", {{"id", id}, {"password", password}});
}

Answer Client::custom_login(const std::string& id, const std::string& password) {
    return password_call("custom_login", {{"id", id}, {"password", password}});
}

Answer Client::login_with_token() {
    // Presents the token from the credential store, not the link's, so it works right after a
    // start. Without one, the answer is filled here and no request is sent. A failed login leaves
    // the stored token alone, which lets refresh_token present it after a "410".
    auto stored = credentials_.get(token_key);
    if (!stored) return Answer::filled(Result{false, "401", "no stored token", nlohmann::json::object()});
    return call("login_with_token", {{"token", *stored}}, [this](Result& result) { signed_in(result); });
}

Answer Client::refresh_token() {
    auto stored = credentials_.get(token_key);
    if (!stored) return Answer::filled(Result{false, "401", "no stored token", nlohmann::json::object()});
    return call("refresh_token", {{"token", *stored}}, [this](Result& result) { signed_in(result); });
}

Answer Client::check_federation_account(const std::string& token, Provider provider) {
    // No hook: this only asks whether an account exists, and the session stays as it is.
    return call("check_federation_account", {{"token", token}, {"provider", provider_text(provider)}});
}

Answer Client::change_custom_to_federation(const std::string& token, Provider provider) {
    // The current session goes on, so only the user details are taken over; authorize_federation
    // signs in and therefore goes through signed_in.
    return call("change_custom_to_federation", {{"token", token}, {"provider", provider_text(provider)}},
                [this](Result& result) {
                    if (result.is_success()) remember_user(member_of(result.json, "user"));
                });
}

Answer Client::authorize_federation(const std::string& token, Provider provider) {
    return call("authorize_federation", {{"token", token}, {"provider", provider_text(provider)}},
                [this](Result& result) { signed_in(result); });
}

Answer Client::withdraw_account() {
    return call("withdraw_account", nlohmann::json::object(), [this](Result& result) {
        // Only on success: after a refusal or an unanswered call, the token is still needed to try
        // again.
        if (result.is_success()) forget_session();
    });
}

Answer Client::withdraw_account(const std::string& earlier_session_token) {
    // The current token is refused because this way never calls forget_session: the client would
    // go on holding the session of a withdrawn account. Withdrawing the current account is the
    // other overload's work.
    if (earlier_session_token.empty() || earlier_session_token == link_.token())
        return Answer::filled(Result{false, "400", "not an earlier session", nlohmann::json::object()});
    // Sent under the earlier token for this one call, so the client's own session and identity
    // stay.
    return link_.call_as(earlier_session_token, "withdraw_account", nlohmann::json::object());
}

Answer Client::get_user_info() {
    return call("get_user_info", nlohmann::json::object(), [this](Result& result) {
        if (result.is_success()) remember_user(member_of(result.json, "row"));
    });
}

Answer Client::create_nickname(const std::string& nickname) {
    return call("create_nickname", {{"nickname", nickname}}, [this, nickname](Result& result) {
        // Takes the name that was asked for, not one read from the answer; a refusal such as "409"
        // keeps the old nickname.
        if (result.is_success()) nickname_ = nickname;
    });
}

Answer Client::update_nickname(const std::string& nickname) {
    return call("update_nickname", {{"nickname", nickname}}, [this, nickname](Result& result) {
        if (result.is_success()) nickname_ = nickname;
    });
}

Answer Client::update_country_code(const std::string& country) {
    return call("update_country_code", {{"country", country}});
}
Answer Client::register_push_device() { return call("register_push_device"); }
Answer Client::set_night_push_agreement(bool agree) {
    return call("set_night_push_agreement", {{"agree", agree}});
}

Answer Client::get_my_rows(const std::string& table, int limit, const Filter& filter) {
    return call("get_my_rows", {{"table", table}, {"limit", limit}, {"where", where_json(filter)}});
}

Answer Client::get_rows(const std::string& table, const Filter& filter, int limit) {
    // Same arguments as get_my_rows; only the call's name tells the service whose rows are meant.
    return call("get_rows", {{"table", table}, {"limit", limit}, {"where", where_json(filter)}});
}

Answer Client::get_my_row(const std::string& table, const std::string& in_date) {
    return call("get_my_row", {{"table", table}, {"inDate", in_date}});
}

Answer Client::insert_row(const std::string& table, const Param& values) {
    return call("insert_row", {{"table", table}, {"values", values}});
}

Answer Client::update_row(const std::string& table, const std::string& in_date,
                          const std::string& owner_in_date, const Param& values) {
    // The row's key and its owner's key travel as separate members, inDate and owner_inDate;
    // swapping them would still be well-formed text.
    return call("update_row",
                {{"table", table}, {"inDate", in_date}, {"owner_inDate", owner_in_date}, {"values", values}});
}

Answer Client::insert_game_log(const std::string& type, const Param& values) {
    return call("insert_game_log", {{"type", type}, {"values", values}});
}

Answer Client::get_post_list(PostKind kind, int limit) {
    return call("get_post_list", {{"kind", kind_text(kind)}, {"limit", limit}});
}

Answer Client::receive_post_item(PostKind kind, const std::string& post_in_date) {
    return call("receive_post_item", {{"kind", kind_text(kind)}, {"inDate", post_in_date}});
}

Answer Client::get_notice_list(int limit) { return call("get_notice_list", {{"limit", limit}}); }

Answer Client::get_leaderboard(const std::string& board, int limit, int offset) {
    return call("get_leaderboard", {{"board", board}, {"limit", limit}, {"offset", offset}});
}

Answer Client::get_my_leaderboard_rank(const std::string& board) {
    return call("get_my_leaderboard_rank", {{"board", board}});
}

Answer Client::update_my_leaderboard_score(const std::string& board, const std::string& table,
                                           const std::string& row_in_date, const Param& values) {
    return call("update_my_leaderboard_score",
                {{"board", board}, {"table", table}, {"inDate", row_in_date}, {"values", values}});
}

Answer Client::get_friend_list() { return call("get_friend_list"); }
Answer Client::get_sent_request_list() { return call("get_sent_request_list"); }
Answer Client::get_received_request_list() { return call("get_received_request_list"); }
Answer Client::send_friend_request(const std::string& in_date) {
    return call("send_friend_request", {{"inDate", in_date}});
}
Answer Client::accept_friend_request(const std::string& in_date) {
    return call("accept_friend_request", {{"inDate", in_date}});
}
Answer Client::reject_friend_request(const std::string& in_date) {
    return call("reject_friend_request", {{"inDate", in_date}});
}
Answer Client::revoke_sent_request(const std::string& in_date) {
    return call("revoke_sent_request", {{"inDate", in_date}});
}
Answer Client::break_friend(const std::string& in_date) {
    return call("break_friend", {{"inDate", in_date}});
}

Answer Client::check_nickname_duplication(const std::string& nickname) {
    return call("check_nickname_duplication", {{"nickname", nickname}});
}

Answer Client::get_user_by_nickname(const std::string& nickname) {
    // The answer describes the player looked up, so it must not be passed to remember_user.
    return call("get_user_by_nickname", {{"nickname", nickname}});
}

Answer Client::send_message(const std::string& receiver_in_date, const std::string& content) {
    return call("send_message", {{"inDate", receiver_in_date}, {"content", content}});
}

Answer Client::get_received_message_list() { return call("get_received_message_list"); }

Answer Client::delete_received_message(const std::string& message_in_date) {
    // inDate is the message's own key here, while send_message uses the same member for the
    // receiver.
    return call("delete_received_message", {{"inDate", message_in_date}});
}

}  // namespace backend
