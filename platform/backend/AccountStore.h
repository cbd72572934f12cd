#pragma once
// Accounts: custom id and password, federated identities keyed by provider
// and subject, session tokens with expiry, UID, unique nicknames, country,
// push settings, suspension and withdrawal. Passwords are kept only as
// PBKDF2 hashes (Secrets.h; an older single-round hash is rewritten at the
// next login it admits), tokens as salted hashes.
//
// Calls: custom_sign_up, custom_login, login_with_token, refresh_token,
// check_federation_account, change_custom_to_federation, authorize_federation,
// withdraw_account, get_user_info, create_nickname, update_nickname,
// check_nickname_duplication, get_user_by_nickname, update_country_code,
// register_push_device, set_night_push_agreement.
//
// Status codes of the account calls (the game reads them as text):
//   "200"/"201" done (201: a new account or a first sign-in)
//   "204"  check_federation_account: no account for this sign-in yet
//   "400"  a bad argument (an empty or malformed nickname, a staff nickname, a bad provider)
//   "401"  no such id or a wrong password (one answer for both), no token, or a token past its
//          refresh window
//   "403"  the account is suspended
//   "429"  too many failed logins from this id or address, or new accounts (sign-ups, or sign-ins by
//          a token that had none) and probes for tokens without one from this address: wait
//   "503"  too many password hashes waiting: try again
//   "406"  the account was withdrawn
//   "409"  the nickname is taken
//   "410"  the stored token has expired; refresh_token renews it within the refresh window
// login_with_token and refresh_token both answer a new token and spend the one presented.
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/CallTable.h"
#include "platform/backend/LoginGuard.h"
#include "platform/backend/PasswordHasher.h"
#include "platform/backend/ServerClock.h"
#include "platform/backend/ServiceDatabase.h"

namespace backend {

class AccountStore {
  public:
    // A session token stays valid this long after its last login or refresh.
    static constexpr int64_t token_lifetime_seconds = 30 * 24 * 3600;
    // An expired token can still be refreshed this long after it expired.
    static constexpr int64_t refresh_window_seconds = 60 * 24 * 3600;

    // wired_clock times the login back-off, which the operator's moves of the service clock leave alone;
    // the password hashes are made by password_workers threads, with waiting_passwords more callers let
    // wait for one, each of password_rounds rounds (PasswordHasher.h).
    AccountStore(ServiceDatabase& database, const ServerClock& clock, const Clock& wired_clock,
                 int password_workers, size_t waiting_passwords, int password_rounds);
    void register_calls(CallTable& calls);

    // The account key behind a request's token; "401" for none, "410" for an
    // expired one (unless refreshing), "403" for a suspended account, "406"
    // for a withdrawn one.
    std::string authenticate(const std::string& token, bool refreshing = false);

    struct Player {
        std::string in_date, uid;
        std::optional<std::string> nickname;
        bool suspended = false, withdrawn = false;
    };
    std::vector<Player> players();
    // Finds a live account by UID, nickname or account key.
    std::optional<std::string> find(const std::string& uid_nickname_or_key);
    std::optional<std::string> nickname_of(const std::string& account);
    bool is_live(const std::string& account);
    // Returns false when there is no such account.
    bool set_suspended(const std::string& account, bool suspended);
    // Lets the install behind from_account (a guest) log into the guest
    // account custom_id with its own secret: how an operator moves a guest
    // account to a new device. False when either side has no password.
    bool hand_guest_login(const std::string& from_account, const std::string& custom_id);
    // Gives the account the nickname (the operator's way to staff nicknames); "400" for a malformed
    // one, "409" when it is taken.
    void set_nickname(const std::string& account, const std::string& nickname);
    // A player without credentials (for leaderboard seeding); "409" when the
    // nickname is taken.
    std::string create_player(const std::string& nickname);

  private:
    struct Identity {
        std::string provider, subject;
        // Its key for the login limit; longer than any custom id, so the two never share a count.
        std::string limit_key() const { return provider + ":" + subject; }
    };
    std::string new_account(int64_t now);
    nlohmann::json user_json(const std::string& account);
    Reply signed_in(const std::string& account, const std::string& status_code);
    std::string issue_token(const std::string& account);
    // Deletes the tokens past their refresh window; called outside any transaction.
    void forget_expired_tokens();
    std::string token_hash(const std::string& token) const;
    void refuse_if_blocked(const std::string& account);
    Identity identity(const nlohmann::json& args);
    std::optional<std::string> account_of(const Identity& identity);

    // How a sign-in attempt ended, for the login limit.
    enum class Attempt { undecided, proven, missed };
    // Runs one sign-in attempt under the login limit (LoginGuard.h), whatever it proves itself with (an
    // id and password, a sign-in kit's token) or makes: "429" at once while the key or the address must
    // wait, else `attempt(Attempt&)`, which tells how it ended. A missed attempt (a wrong password, an
    // id or a token that no account has, a new account) counts against the key and the address; a
    // proven one clears the key's count; one left undecided counts nothing: the server refused it for
    // its own load ("503") or failed, which the client did not cause.
    template <typename Work>
    Reply limited(const std::string& key, const std::string& peer, Work&& attempt);

    Reply custom_sign_up(const CallContext& context, const nlohmann::json& args);
    Reply custom_login(const CallContext& context, const nlohmann::json& args);
    Reply login_with_token(const nlohmann::json& args, bool refreshing);
    Reply check_federation_account(const CallContext& context, const nlohmann::json& args);
    Reply change_custom_to_federation(const CallContext& context, const nlohmann::json& args);
    Reply authorize_federation(const CallContext& context, const nlohmann::json& args);
    Reply withdraw_account(const CallContext& context);

    ServiceDatabase& database_;
    const ServerClock& clock_;
    const std::string pepper_;
    LoginGuard guard_;
    PasswordHasher hasher_;
    // What an unknown id's password is checked against, made at the first such login.
    std::once_flag no_account_made_;
    std::string no_account_hash_;
    std::atomic<int64_t> last_sweep_ = 0;
};

// "400" unless the nickname is 1 to 20 characters without surrounding
// white space or control characters.
void check_nickname_text(const std::string& nickname);
// Whether a nickname is kept for the staff: it holds the letters "GM" in any case (the game's own
// rule, which keeps "GM퀙손" and "GM다온" for the staff). Players are refused such nicknames with "400";
// only the operator tool gives them.
bool is_staff_nickname(const std::string& nickname);

}  // namespace backend
