#include "platform/backend/Client.h"

#include <chrono>
#include <thread>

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

Result Client::call(const std::string& name, nlohmann::json args) {
    return link_.call(name, std::move(args));
}

void Client::call_later(const std::string& name, nlohmann::json args, Callback done) {
    pending_.push_back(Pending{name, std::move(args), std::move(done)});
}

void Client::poll() {
    ++polls_;
    std::vector<Pending> batch;
    batch.swap(pending_);
    std::vector<Pending> held;
    for (auto& pending : batch) {
        if (!pending.sent) {
            pending.reply = link_.send(pending.call, pending.args);
            pending.sent = true;
            pending.due_poll = polls_ + pending.reply.delay_polls;
            if (!pending.reply.answered) continue;  // never answered: no callback
        }
        if (pending.due_poll > polls_) {
            held.push_back(std::move(pending));
            continue;
        }
        if (pending.done) pending.done(Link::to_result(pending.reply));
    }
    // Calls made by the callbacks come after the ones still held back.
    for (auto& later : pending_) held.push_back(std::move(later));
    pending_ = std::move(held);
}

Result Client::get_server_status() { return call("get_server_status"); }
Result Client::get_latest_version() { return call("get_latest_version"); }
Result Client::get_server_time() { return call("get_server_time"); }

void Client::remember_user(const nlohmann::json& user) {
    if (!user.is_object()) return;
    uid_ = user.value("uid", "");
    account_in_date_ = user.value("inDate", "");
    if (user.contains("nickname") && user["nickname"].is_string())
        nickname_ = user["nickname"].get<std::string>();
    else
        nickname_.reset();
}

Result Client::signed_in(Result result) {
    if (!result.is_success() || !result.json.contains("token") || !result.json["token"].is_string())
        return result;
    std::string token = result.json["token"].get<std::string>();
    result.json.erase("token");
    link_.set_token(token);
    credentials_.put(token_key, token);
    remember_user(result.json.value("user", nlohmann::json()));
    return result;
}

void Client::forget_session() {
    link_.set_token("");
    credentials_.erase(token_key);
    uid_.clear();
    account_in_date_.clear();
    nickname_.reset();
}

std::string Client::install_secret() {
    if (auto stored = credentials_.get(secret_key)) return *stored;
    std::string secret = random_hex(24);
    credentials_.put(secret_key, secret);
    return secret;
}

Result Client::password_call(const std::string& name, const nlohmann::json& args) {
    constexpr int most_tries = 30;
    Result result = call(name, args);
    for (int tried = 1; result.status_code == "503" && tried < most_tries; ++tried) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        result = call(name, args);
    }
    return result;
}

Result Client::custom_sign_up(const std::string& id, const std::string& password) {
    return signed_in(password_call("custom_sign_up", {{"id", id}, {"password", password}}));
}

Result Client::custom_login(const std::string& id, const std::string& password) {
    return signed_in(password_call("custom_login", {{"id", id}, {"password", password}}));
}

Result Client::login_with_token() {
    auto stored = credentials_.get(token_key);
    if (!stored) return Result{false, "401", "no stored token", nlohmann::json::object()};
    return signed_in(call("login_with_token", {{"token", *stored}}));
}

Result Client::refresh_token() {
    auto stored = credentials_.get(token_key);
    if (!stored) return Result{false, "401", "no stored token", nlohmann::json::object()};
    return signed_in(call("refresh_token", {{"token", *stored}}));
}

Result Client::check_federation_account(const std::string& token, Provider provider) {
    return call("check_federation_account", {{"token", token}, {"provider", provider_text(provider)}});
}

Result Client::change_custom_to_federation(const std::string& token, Provider provider) {
    Result result =
        call("change_custom_to_federation", {{"token", token}, {"provider", provider_text(provider)}});
    if (result.is_success()) remember_user(result.json.value("user", nlohmann::json()));
    return result;
}

Result Client::authorize_federation(const std::string& token, Provider provider) {
    return signed_in(call("authorize_federation", {{"token", token}, {"provider", provider_text(provider)}}));
}

Result Client::withdraw_account() {
    Result result = call("withdraw_account");
    if (result.is_success()) forget_session();
    return result;
}

Result Client::withdraw_account(const std::string& earlier_session_token) {
    if (earlier_session_token.empty() || earlier_session_token == link_.token())
        return Result{false, "400", "not an earlier session", nlohmann::json::object()};
    return Link::to_result(
        link_.send_as(earlier_session_token, "withdraw_account", nlohmann::json::object()));
}

Result Client::get_user_info() {
    Result result = call("get_user_info");
    if (result.is_success()) remember_user(result.json.value("row", nlohmann::json()));
    return result;
}

Result Client::create_nickname(const std::string& nickname) {
    Result result = call("create_nickname", {{"nickname", nickname}});
    if (result.is_success()) nickname_ = nickname;
    return result;
}

Result Client::update_nickname(const std::string& nickname) {
    Result result = call("update_nickname", {{"nickname", nickname}});
    if (result.is_success()) nickname_ = nickname;
    return result;
}

Result Client::update_country_code(const std::string& country) {
    return call("update_country_code", {{"country", country}});
}
Result Client::register_push_device() { return call("register_push_device"); }
Result Client::set_night_push_agreement(bool agree) {
    return call("set_night_push_agreement", {{"agree", agree}});
}

Result Client::get_my_rows(const std::string& table, int limit, const Filter& filter) {
    return call("get_my_rows", {{"table", table}, {"limit", limit}, {"where", where_json(filter)}});
}

void Client::get_my_rows(const std::string& table, int limit, Callback done) {
    call_later("get_my_rows", {{"table", table}, {"limit", limit}}, std::move(done));
}

Result Client::get_rows(const std::string& table, const Filter& filter, int limit) {
    return call("get_rows", {{"table", table}, {"limit", limit}, {"where", where_json(filter)}});
}

Result Client::get_my_row(const std::string& table, const std::string& in_date) {
    return call("get_my_row", {{"table", table}, {"inDate", in_date}});
}

Result Client::insert_row(const std::string& table, const Param& values) {
    return call("insert_row", {{"table", table}, {"values", values}});
}

void Client::insert_row(const std::string& table, const Param& values, Callback done) {
    call_later("insert_row", {{"table", table}, {"values", values}}, std::move(done));
}

Result Client::update_row(const std::string& table, const std::string& in_date,
                          const std::string& owner_in_date, const Param& values) {
    return call("update_row",
                {{"table", table}, {"inDate", in_date}, {"owner_inDate", owner_in_date}, {"values", values}});
}

void Client::update_row(const std::string& table, const std::string& in_date,
                        const std::string& owner_in_date, const Param& values, Callback done) {
    call_later("update_row",
               {{"table", table}, {"inDate", in_date}, {"owner_inDate", owner_in_date}, {"values", values}},
               std::move(done));
}

Result Client::insert_game_log(const std::string& type, const Param& values) {
    return call("insert_game_log", {{"type", type}, {"values", values}});
}

void Client::insert_game_log(const std::string& type, const Param& values, Callback done) {
    call_later("insert_game_log", {{"type", type}, {"values", values}}, std::move(done));
}

Result Client::get_post_list(PostKind kind, int limit) {
    return call("get_post_list", {{"kind", kind_text(kind)}, {"limit", limit}});
}

Result Client::receive_post_item(PostKind kind, const std::string& post_in_date) {
    return call("receive_post_item", {{"kind", kind_text(kind)}, {"inDate", post_in_date}});
}

Result Client::get_notice_list(int limit) { return call("get_notice_list", {{"limit", limit}}); }

Result Client::get_leaderboard(const std::string& board, int limit, int offset) {
    return call("get_leaderboard", {{"board", board}, {"limit", limit}, {"offset", offset}});
}

Result Client::get_my_leaderboard_rank(const std::string& board) {
    return call("get_my_leaderboard_rank", {{"board", board}});
}

Result Client::update_my_leaderboard_score(const std::string& board, const std::string& table,
                                           const std::string& row_in_date, const Param& values) {
    return call("update_my_leaderboard_score",
                {{"board", board}, {"table", table}, {"inDate", row_in_date}, {"values", values}});
}

void Client::update_my_leaderboard_score(const std::string& board, const std::string& table,
                                         const std::string& row_in_date, const Param& values, Callback done) {
    call_later("update_my_leaderboard_score",
               {{"board", board}, {"table", table}, {"inDate", row_in_date}, {"values", values}},
               std::move(done));
}

Result Client::get_friend_list() { return call("get_friend_list"); }
Result Client::get_sent_request_list() { return call("get_sent_request_list"); }
Result Client::get_received_request_list() { return call("get_received_request_list"); }
Result Client::send_friend_request(const std::string& in_date) {
    return call("send_friend_request", {{"inDate", in_date}});
}
Result Client::accept_friend_request(const std::string& in_date) {
    return call("accept_friend_request", {{"inDate", in_date}});
}
Result Client::reject_friend_request(const std::string& in_date) {
    return call("reject_friend_request", {{"inDate", in_date}});
}
Result Client::revoke_sent_request(const std::string& in_date) {
    return call("revoke_sent_request", {{"inDate", in_date}});
}
Result Client::break_friend(const std::string& in_date) {
    return call("break_friend", {{"inDate", in_date}});
}

Result Client::check_nickname_duplication(const std::string& nickname) {
    return call("check_nickname_duplication", {{"nickname", nickname}});
}

Result Client::get_user_by_nickname(const std::string& nickname) {
    return call("get_user_by_nickname", {{"nickname", nickname}});
}

Result Client::send_message(const std::string& receiver_in_date, const std::string& content) {
    return call("send_message", {{"inDate", receiver_in_date}, {"content", content}});
}

Result Client::get_received_message_list() { return call("get_received_message_list"); }

Result Client::delete_received_message(const std::string& message_in_date) {
    return call("delete_received_message", {{"inDate", message_in_date}});
}

}  // namespace backend
