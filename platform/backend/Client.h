#pragma once
// The game's client of the backend service. Every call answers a Result
// (success flag, status-code text, message, JSON). Most calls block and
// answer at once; the overloads that take a callback answer later, inside
// poll(), which the game runs once a frame. The send queue, the match
// client and the notifications deliver their own events in their own polls.
//
// Accounts: the client keeps its session token and its install secret in a
// CredentialStore. A guest account uses install_secret() as its password,
// so no two installs share one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/CredentialStore.h"
#include "platform/backend/Link.h"
#include "platform/backend/MatchClient.h"
#include "platform/backend/Notifications.h"
#include "platform/backend/Result.h"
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
using Callback = std::function<void(const Result&)>;

class Client {
  public:
    Client(std::unique_ptr<Transport> transport, CredentialStore& credentials);

    // The result poll: answers of the callback calls, one at a time.
    void poll();

    // Server.
    Result get_server_status();
    Result get_latest_version();
    Result get_server_time();

    // Accounts. A server busy hashing other players' passwords answers "503": these two ask again a
    // moment later, for at most a few seconds.
    Result custom_sign_up(const std::string& id, const std::string& password);
    Result custom_login(const std::string& id, const std::string& password);
    // Logs in with the stored token ("401" without one or when it expired).
    Result login_with_token();
    Result refresh_token();
    // "204" when no account exists for this sign-in.
    Result check_federation_account(const std::string& token, Provider provider);
    Result change_custom_to_federation(const std::string& token, Provider provider);
    Result authorize_federation(const std::string& token, Provider provider);
    Result withdraw_account();
    // Withdraws the account of an earlier session of this install (its token, from session_token),
    // leaving the current session as it is: how an account is given up after the next one is in.
    Result withdraw_account(const std::string& earlier_session_token);
    Result get_user_info();
    Result create_nickname(const std::string& nickname);
    Result update_nickname(const std::string& nickname);
    Result update_country_code(const std::string& country);
    Result register_push_device();
    Result set_night_push_agreement(bool agree);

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
    Result get_my_rows(const std::string& table, int limit, const Filter& filter = {});
    void get_my_rows(const std::string& table, int limit, Callback done);
    Result get_rows(const std::string& table, const Filter& filter, int limit);
    Result get_my_row(const std::string& table, const std::string& in_date);
    Result insert_row(const std::string& table, const Param& values);
    void insert_row(const std::string& table, const Param& values, Callback done);
    Result update_row(const std::string& table, const std::string& in_date, const std::string& owner_in_date,
                      const Param& values);
    void update_row(const std::string& table, const std::string& in_date, const std::string& owner_in_date,
                    const Param& values, Callback done);
    Result insert_game_log(const std::string& type, const Param& values);
    void insert_game_log(const std::string& type, const Param& values, Callback done);

    // Mail and notices.
    Result get_post_list(PostKind kind, int limit);
    Result receive_post_item(PostKind kind, const std::string& post_in_date);
    Result get_notice_list(int limit);

    // Leaderboards.
    Result get_leaderboard(const std::string& board, int limit, int offset);
    Result get_my_leaderboard_rank(const std::string& board);
    Result update_my_leaderboard_score(const std::string& board, const std::string& table,
                                       const std::string& row_in_date, const Param& values);
    void update_my_leaderboard_score(const std::string& board, const std::string& table,
                                     const std::string& row_in_date, const Param& values, Callback done);

    // Friends and messages; players are named by their account key.
    Result get_friend_list();
    Result get_sent_request_list();
    Result get_received_request_list();
    Result send_friend_request(const std::string& in_date);
    Result accept_friend_request(const std::string& in_date);
    Result reject_friend_request(const std::string& in_date);
    Result revoke_sent_request(const std::string& in_date);
    Result break_friend(const std::string& in_date);
    // "409" when the nickname belongs to an account, "204" when it is free.
    Result check_nickname_duplication(const std::string& nickname);
    // "row"."inDate" is the account key.
    Result get_user_by_nickname(const std::string& nickname);
    Result send_message(const std::string& receiver_in_date, const std::string& content);
    Result get_received_message_list();
    Result delete_received_message(const std::string& message_in_date);

    SendQueue& send_queue() { return send_queue_; }
    Notifications& notifications() { return notifications_; }
    MatchClient& match() { return match_; }

  private:
    struct Pending {
        std::string call;
        nlohmann::json args;
        Callback done;
        bool sent = false;
        int due_poll = 0;
        Reply reply;
    };
    Result call(const std::string& name, nlohmann::json args = nlohmann::json::object());
    // A call that makes a password hash, asked again while the server is busy with others.
    Result password_call(const std::string& name, const nlohmann::json& args);
    void call_later(const std::string& name, nlohmann::json args, Callback done);
    // Takes the token and the account out of a sign-in answer.
    Result signed_in(Result result);
    void remember_user(const nlohmann::json& user);
    void forget_session();

    CredentialStore& credentials_;
    Link link_;
    SendQueue send_queue_;
    Notifications notifications_;
    MatchClient match_;
    std::vector<Pending> pending_;
    int polls_ = 0;
    std::string uid_, account_in_date_;
    std::optional<std::string> nickname_;
};

}  // namespace backend
