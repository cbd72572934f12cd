#pragma once
// The game's client of the backend service. Every call is queued and returns its Answer at once; the
// answer (success flag, status-code text, message, JSON) arrives inside poll(), which the game runs
// once a frame, and game code awaits it in a routine (Answer.h). What the client keeps of an answer
// (the session, the account, the nickname) is taken before anyone waiting sees it. The send queue, the
// match client and the notifications deliver their events inside the same poll.
//
// Accounts: the client keeps its session token and its install secret in a
// CredentialStore. A guest account uses install_secret() as its password,
// so no two installs share one.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Answer.h"
#include "platform/backend/CredentialStore.h"
#include "platform/backend/Link.h"
#include "platform/backend/MatchClient.h"
#include "platform/backend/Notifications.h"
#include "platform/backend/SendQueue.h"
#include "platform/backend/Transport.h"

namespace backend {

enum class Provider { google, apple };
enum class PostKind { coupon, admin, rank };

// One condition of a row read: the column ("owner_inDate", "inDate" or a
// column of the table) equals a text or a number.
struct Where {
    std::string column;
    nlohmann::json equals;
};
using Filter = std::vector<Where>;
// Column values to write: {"deco": 102, "dog": "Bo"}.
using Param = nlohmann::json;

class Client {
  public:
    Client(std::unique_ptr<Transport> transport, CredentialStore& credentials);

    // The frame's poll: hands over the answers and events that arrived since the last one. Every part
    // of the game that needs answers in its scene polls; in a running engine only the frame's first poll
    // drains the line, so the answers come once a frame whoever asks.
    void poll();
    // Hands over what arrived now, whatever the frame (a tool or a test that waits for one answer).
    void drain();
    // Whether the line to the service is up; line_back fires when it comes back after an outage.
    bool line_up() const { return link_.line_up(); }
    Event<>& line_back() { return link_.line_back; }

    // Server.
    Answer get_server_status();
    Answer get_latest_version();
    Answer get_server_time();

    // Accounts. A server busy hashing other players' passwords answers "503": these two ask again at
    // the first drain a tenth of a second later, for about three seconds, before their answer is
    // handed over.
    static constexpr int most_busy_tries = 30;
    Answer custom_sign_up(const std::string& id, const std::string& password);
    Answer custom_login(const std::string& id, const std::string& password);
    // Logs in with the stored token ("401" without one or when it expired).
    Answer login_with_token();
    Answer refresh_token();
    // "204" when no account exists for this sign-in.
    Answer check_federation_account(const std::string& token, Provider provider);
    Answer change_custom_to_federation(const std::string& token, Provider provider);
    Answer authorize_federation(const std::string& token, Provider provider);
    Answer withdraw_account();
    // Withdraws the account of an earlier session of this install (its token, from session_token),
    // leaving the current session as it is: how an account is given up after the next one is in.
    Answer withdraw_account(const std::string& earlier_session_token);
    Answer get_user_info();
    Answer create_nickname(const std::string& nickname);
    Answer update_nickname(const std::string& nickname);
    Answer update_country_code(const std::string& country);
    Answer register_push_device();
    Answer set_night_push_agreement(bool agree);

    bool is_signed_in() const { return !link_.token().empty(); }
    const std::string& session_token() const { return link_.token(); }
    const std::string& uid() const { return uid_; }
    // The account key ("inDate", the others' "gamerInDate" and "owner_inDate").
    const std::string& account_in_date() const { return account_in_date_; }
    // The nickname as the service holds it; none when it never had one.
    const std::optional<std::string>& server_nickname() const { return nickname_; }
    // A random secret made on first use and kept by this install.
    std::string install_secret();

    // Game data.
    Answer get_my_rows(const std::string& table, int limit, const Filter& filter = {});
    Answer get_rows(const std::string& table, const Filter& filter, int limit);
    Answer get_my_row(const std::string& table, const std::string& in_date);
    Answer insert_row(const std::string& table, const Param& values);
    Answer update_row(const std::string& table, const std::string& in_date, const std::string& owner_in_date,
                      const Param& values);
    Answer insert_game_log(const std::string& type, const Param& values);

    // Mail and notices.
    Answer get_post_list(PostKind kind, int limit);
    Answer receive_post_item(PostKind kind, const std::string& post_in_date);
    Answer get_notice_list(int limit);

    // Leaderboards.
    Answer get_leaderboard(const std::string& board, int limit, int offset);
    Answer get_my_leaderboard_rank(const std::string& board);
    Answer update_my_leaderboard_score(const std::string& board, const std::string& table,
                                       const std::string& row_in_date, const Param& values);

    // Friends and messages; players are named by their account key.
    Answer get_friend_list();
    Answer get_sent_request_list();
    Answer get_received_request_list();
    Answer send_friend_request(const std::string& in_date);
    Answer accept_friend_request(const std::string& in_date);
    Answer reject_friend_request(const std::string& in_date);
    Answer revoke_sent_request(const std::string& in_date);
    Answer break_friend(const std::string& in_date);
    // "409" when the nickname belongs to an account, "204" when it is free.
    Answer check_nickname_duplication(const std::string& nickname);
    // "row"."inDate" is the account key.
    Answer get_user_by_nickname(const std::string& nickname);
    Answer send_message(const std::string& receiver_in_date, const std::string& content);
    Answer get_received_message_list();
    Answer delete_received_message(const std::string& message_in_date);

    SendQueue& send_queue() { return send_queue_; }
    Notifications& notifications() { return notifications_; }
    MatchClient& match() { return match_; }

  private:
    Answer call(const std::string& name, nlohmann::json args = nlohmann::json::object(),
                std::function<void(Result&)> first = {});
    // A sign-up or login, asked again while the server is busy with other hashes.
    Answer password_call(const std::string& name, const nlohmann::json& args);
    void ask_password(const std::string& name, const nlohmann::json& args, const Answer& answer, int tried);
    // Password calls to ask again once their time has come.
    struct BusyRetry {
        std::chrono::steady_clock::time_point due;
        std::function<void()> ask;
    };
    std::vector<BusyRetry> busy_retries_;
    // Takes the token and the account out of a sign-in answer.
    void signed_in(Result& result);
    void remember_user(const nlohmann::json& user);
    void forget_session();

    CredentialStore& credentials_;
    Link link_;
    SendQueue send_queue_;
    Notifications notifications_;
    MatchClient match_;
    std::optional<uint64_t> polled_frame_;
    std::string uid_, account_in_date_;
    std::optional<std::string> nickname_;
};

}  // namespace backend
