/*
 * Keeps the players' accounts and sign-in tokens in the service database and answers the account
 * calls. Sign-ups and logins end in signed_in, which stores the hash of a new token and replies
 * with the token and the user; authenticate later turns that token back into an account key. Calls
 * that try a password or a federated sign-in run inside limited, which asks the guard first and
 * reports the outcome to it afterwards. Password hashing is slow, so it is done before a
 * transaction opens, while the account and token writes of a sign-in share one.
 */
#include "platform/backend/AccountStore.h"

#include <cctype>

#include "platform/backend/Args.h"
#include "platform/backend/CallError.h"
#include "platform/backend/Secrets.h"
#include "platform/backend/ServerTime.h"

namespace backend {

namespace {
const std::string providers[] = {"google", "apple"};

// Counts code points, not bytes: continuation bytes have the form 10xxxxxx and are skipped. "é" is
// the bytes 0xC3 0xA9, of which only the first counts, so its length is 1.
size_t utf8_length(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xc0) != 0x80) ++count;
    return count;
}
}  // namespace

// The emptiness test has to come first, because front() and back() below are undefined on an empty
// string. The limit is in code points, so 20 Hangul syllables pass although they take 60 bytes.
void check_nickname_text(const std::string& nickname) {
    if (nickname.empty() || utf8_length(nickname) > 20)
        throw CallError("400", "nickname must be 1 to 20 characters");
    // The bytes are read as unsigned because those of multi-byte characters are 0x80 and up; as
    // negative chars they would fall under 0x20 and be refused as control characters.
    for (unsigned char c : nickname)
        if (c < 0x20 || c == 0x7f) throw CallError("400", "nickname holds a control character");
    if (std::isspace(static_cast<unsigned char>(nickname.front())) ||
        std::isspace(static_cast<unsigned char>(nickname.back())))
        throw CallError("400", "nickname starts or ends with white space");
}

namespace {
// Made once for the database; every token check needs it, so it is read once per service.
std::string stored_pepper(ServiceDatabase& database) {
    // The pepper has to stay the same for as long as the database is used: token_hash salts with
    // it, so a new value would leave every stored token unmatched.
    return database.db().in_transaction([&] {
        if (auto stored = database.setting("token_pepper")) return *stored;
        std::string pepper = random_hex(16);
        database.set_setting("token_pepper", pepper);
        return pepper;
    });
}
}  // namespace

// True when a g is directly followed by an m, in either case and anywhere in the name: "GM_Kim"
// matches and so does "Sigma", while "G M" does not. Comparing at + 1 with the size keeps an empty
// name out of the loop, where size() - 1 would wrap around.
bool is_staff_nickname(const std::string& nickname) {
    for (size_t at = 0; at + 1 < nickname.size(); ++at)
        if (std::tolower(static_cast<unsigned char>(nickname[at])) == 'g' &&
            std::tolower(static_cast<unsigned char>(nickname[at + 1])) == 'm')
            return true;
    return false;
}

// Two clocks are in use: the guard runs on wired_clock, while token expiry and account creation
// times come from clock_.
AccountStore::AccountStore(ServiceDatabase& database, const ServerClock& clock, const Clock& wired_clock,
                           int password_workers, size_t waiting_passwords, int password_rounds)
    : database_(database),
      clock_(clock),
      pepper_(stored_pepper(database)),
      guard_(wired_clock),
      hasher_(password_workers, waiting_passwords, password_rounds) {}

// The handlers capture this, so the store has to outlive the use of the call table. Those
// registered as signed_in take c.account as already established and do not look at a token
// themselves.
void AccountStore::register_calls(CallTable& calls) {
    using Access = CallTable::Access;
    calls.add("custom_sign_up", Access::anyone,
              [this](const CallContext& c, const auto& a) { return custom_sign_up(c, a); });
    calls.add("custom_login", Access::anyone,
              [this](const CallContext& c, const auto& a) { return custom_login(c, a); });
    // Open to anyone because the token arrives as an argument and is checked inside. The two token
    // calls differ only in the flag, which lets refresh_token accept a token that has expired but
    // is still within the refresh window.
    calls.add("login_with_token", Access::anyone,
              [this](const CallContext&, const auto& a) { return login_with_token(a, false); });
    calls.add("refresh_token", Access::anyone,
              [this](const CallContext&, const auto& a) { return login_with_token(a, true); });
    calls.add("check_federation_account", Access::anyone,
              [this](const CallContext& c, const auto& a) { return check_federation_account(c, a); });
    calls.add("change_custom_to_federation", Access::signed_in,
              [this](const CallContext& c, const auto& a) { return change_custom_to_federation(c, a); });
    calls.add("authorize_federation", Access::anyone,
              [this](const CallContext& c, const auto& a) { return authorize_federation(c, a); });
    calls.add("withdraw_account", Access::signed_in,
              [this](const CallContext& c, const auto&) { return withdraw_account(c); });
    calls.add("get_user_info", Access::signed_in, [this](const CallContext& c, const auto&) {
        return ok({{"row", user_json(c.account)}});
    });
    // Both names share one handler, which sets the nickname whether or not the account already had
    // one.
    for (const char* name : {"create_nickname", "update_nickname"}) {
        calls.add(name, Access::signed_in, [this](const CallContext& c, const auto& a) {
            const std::string nickname = text_arg(a, "nickname", 128);
            // Tested here and not in set_nickname, so create_player can still give out a staff
            // name.
            if (is_staff_nickname(nickname)) throw CallError("400", "nicknames with GM are the staff's");
            set_nickname(c.account, nickname);
            return ok({}, "204");
        });
    }
    calls.add("check_nickname_duplication", Access::signed_in, [this](const CallContext&, const auto& a) {
        std::string nickname = text_arg(a, "nickname", 128);
        check_nickname_text(nickname);
        // Only a hint for the player, since nothing is reserved: set_nickname looks again when the
        // name is really taken. The caller's own nickname answers "409" here, whereas set_nickname
        // accepts it.
        auto select = database_.db().prepare("SELECT 1 FROM accounts WHERE nickname = ?");
        select.bind(nickname);
        if (select.step()) throw CallError("409", "nickname is taken");
        return ok({}, "204");
    });
    calls.add("get_user_by_nickname", Access::signed_in, [this](const CallContext&, const auto& a) {
        std::string nickname = text_arg(a, "nickname", 128);
        auto select =
            database_.db().prepare("SELECT in_date FROM accounts WHERE nickname = ? AND withdrawn = 0");
        select.bind(nickname);
        if (!select.step()) throw CallError("404", "no player has this nickname");
        return ok({{"row", {{"inDate", select.text(0)}, {"nickname", nickname}}}});
    });
    calls.add("update_country_code", Access::signed_in, [this](const CallContext& c, const auto& a) {
        std::string code = text_arg(a, "country", 2);
        // The size is tested first so that both characters exist. Only the form is checked: "KR"
        // passes, "kr" is refused, and "ZZ" passes although it need not be a country.
        if (code.size() != 2 || !std::isupper(static_cast<unsigned char>(code[0])) ||
            !std::isupper(static_cast<unsigned char>(code[1])))
            throw CallError("400", "country must be a two-letter code");
        database_.db()
            .prepare("UPDATE accounts SET country = ? WHERE in_date = ?")
            .bind(code)
            .bind(c.account)
            .run();
        return ok({}, "204");
    });
    // Only a flag is kept for the account; the call's arguments are not read.
    calls.add("register_push_device", Access::signed_in, [this](const CallContext& c, const auto&) {
        database_.db()
            .prepare("UPDATE accounts SET push_registered = 1 WHERE in_date = ?")
            .bind(c.account)
            .run();
        return ok({}, "204");
    });
    calls.add("set_night_push_agreement", Access::signed_in, [this](const CallContext& c, const auto& a) {
        database_.db()
            .prepare("UPDATE accounts SET night_push = ? WHERE in_date = ?")
            .bind(bool_arg(a, "agree") ? 1 : 0)
            .bind(c.account)
            .run();
        return ok({}, "204");
    });
}

// The same token gives the same hash every time, which is what lets the queries find a token by
// comparing hashes.
std::string AccountStore::token_hash(const std::string& token) const { return salted_hash(pepper_, token); }

// Returns the account key or throws. Say a token has expires_at 1000 and the refresh window were
// 500 seconds: at 999 it passes, from 1000 to 1499 it passes only when refreshing and otherwise
// gives "410", and from 1500 it gives "401" either way.
std::string AccountStore::authenticate(const std::string& token, bool refreshing) {
    if (token.empty()) throw CallError("401", "not signed in");
    // One query for the token and its account: every signed-in call makes it.
    auto select = database_.db().prepare(
        "SELECT t.account, t.expires_at, a.suspended, a.withdrawn FROM tokens t "
        "JOIN accounts a ON a.in_date = t.account WHERE t.token_hash = ?");
    select.bind(token_hash(token));
    if (!select.step()) throw CallError("401", "unknown token");
    const int64_t expires_at = select.integer(1);
    // This test stays ahead of the next one, so that a token too old to refresh gets "401" and not
    // the "410" that still leaves a refresh open.
    if (expires_at + refresh_window_seconds <= clock_.now()) throw CallError("401", "token expired long ago");
    if (expires_at <= clock_.now() && !refreshing) throw CallError("410", "token expired");
    // Withdrawn is tested before suspended, so an account that is both answers "406";
    // refuse_if_blocked keeps the same order.
    if (select.integer(3)) throw CallError("406", "account withdrawn");
    if (select.integer(2)) throw CallError("403", "account suspended");
    return select.text(0);
}

// For the sign-ins that prove who the player is without a token and so never pass through
// authenticate, which makes the same two tests in its own query.
void AccountStore::refuse_if_blocked(const std::string& account) {
    auto select = database_.db().prepare("SELECT suspended, withdrawn FROM accounts WHERE in_date = ?");
    select.bind(account);
    if (!select.step()) throw CallError("401", "unknown account");
    if (select.integer(1)) throw CallError("406", "account withdrawn");
    if (select.integer(0)) throw CallError("403", "account suspended");
}

// Makes a bare row with no login, sign-in or nickname. The callers run it inside their own
// transaction and fill in the rest there, so the row and what identifies its owner are written
// together.
std::string AccountStore::new_account(int64_t now) {
    int64_t seq = database_.next_sequence();
    std::string key = format_in_date(now, seq);
    // The UID is shown to the player, so it follows from the account key
    // alone: the same run of the game shows the same UID.
    for (int attempt = 0;; ++attempt) {
        // The UID is the first 12 characters of the hash, in upper case. If another account
        // already has it, the attempt number changes the hash input from "uid:0:" to "uid:1:" and
        // so on until a free one turns up.
        std::string uid = salted_hash("uid:" + std::to_string(attempt) + ":", key).substr(0, 12);
        for (char& c : uid) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        auto taken = database_.db().prepare("SELECT 1 FROM accounts WHERE uid = ?");
        taken.bind(uid);
        if (taken.step()) continue;
        database_.db()
            .prepare("INSERT INTO accounts (in_date, seq, uid, created_at) VALUES (?, ?, ?, ?)")
            .bind(key)
            .bind(seq)
            .bind(uid)
            .bind(now)
            .run();
        return key;
    }
}

// The table gets only the hash, so the returned string is the one chance to hand the token to the
// player; it cannot be read back later. Earlier tokens of the account are left in place, which
// lets several devices stay signed in.
std::string AccountStore::issue_token(const std::string& account) {
    std::string token = random_hex(32);
    auto& db = database_.db();
    db.prepare("INSERT INTO tokens (token_hash, account, expires_at) VALUES (?, ?, ?)")
        .bind(token_hash(token))
        .bind(account)
        .bind(clock_.now() + token_lifetime_seconds)
        .run();
    return token;
}

nlohmann::json AccountStore::user_json(const std::string& account) {
    auto select =
        database_.db().prepare("SELECT uid, nickname, country, provider FROM accounts WHERE in_date = ?");
    select.bind(account);
    if (!select.step()) throw CallError("404", "unknown account");
    // Nickname, country and provider are NULL until set. They go out as JSON null, so the keys are
    // present in every reply.
    auto or_null = [](const std::optional<std::string>& text) {
        return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
    };
    return {{"inDate", account},
            {"uid", select.text(0)},
            {"nickname", or_null(select.optional_text(1))},
            {"countryCode", or_null(select.optional_text(2))},
            {"federation", or_null(select.optional_text(3))}};
}

void AccountStore::forget_expired_tokens() {
    // At most once a minute, and on its own: inside the sign-in's transaction its sweep over every
    // token would meet each other sign-in's new token and make them wait for, or undo, each other.
    const int64_t now = clock_.now();
    int64_t last = last_sweep_.load();
    // With a last sweep at 100, a call at 159 returns and one at 160 goes on. When several threads
    // get this far with the same last value, the exchange succeeds for one and the others return
    // without sweeping.
    if (now - last < 60 || !last_sweep_.compare_exchange_strong(last, now)) return;
    // The same bound as in authenticate, turned round: expires_at <= now - window means expires_at
    // + window <= now. A token that could still be refreshed is therefore kept.
    database_.db()
        .prepare("DELETE FROM tokens WHERE expires_at <= ?")
        .bind(now - refresh_window_seconds)
        .run();
}

// Checks nothing itself: the caller must have proven the player's identity and refused a blocked
// account before coming here. It writes a token row, so callers run it in the transaction of their
// other writes.
Reply AccountStore::signed_in(const std::string& account, const std::string& status_code) {
    return ok({{"token", issue_token(account)}, {"user", user_json(account)}}, status_code);
}

// Runs the attempt under the guard. The work sets its Attempt argument as soon as it knows the
// outcome, and that is reported whether it returns or throws. A miss is reported for both the key
// and the peer, a proof for the key alone, and an attempt left undecided for neither.
template <typename Work>
Reply AccountStore::limited(const std::string& key, const std::string& peer, Work&& attempt) {
    guard_.check(key, peer);
    Attempt ended = Attempt::undecided;
    const auto count = [&] {
        if (ended == Attempt::missed) guard_.failed(key, peer);
        if (ended == Attempt::proven) guard_.succeeded(key);
    };
    // A wrong password leaves by a CallError, so the count has to be made on that path too. Other
    // exceptions, such as a failing database, pass through without being counted for or against
    // the caller.
    try {
        Reply reply = attempt(ended);
        count();
        return reply;
    } catch (const CallError&) {
        count();
        throw;
    }
}

Reply AccountStore::custom_sign_up(const CallContext& context, const nlohmann::json& args) {
    std::string id = text_arg(args, "id", 64);
    std::string password = text_arg(args, "password", 128);
    if (id.empty() || password.empty()) throw CallError("400", "id and password must not be empty");
    return limited("", context.peer, [&](Attempt& attempt) {
        // The slow hash is made before the write transaction, which holds every other writer back.
        const std::string salt = random_hex(16);
        const std::string hash = hasher_.hash(salt, password);
        // Each sign-up costs a slow hash, so an address that makes many waits as one that guesses.
        attempt = Attempt::missed;
        return database_.db().in_transaction([&] {
            // The id is looked up in the transaction that stores it. Withdrawn accounts keep their
            // custom id, so theirs count as taken too. The attempt is already marked by now, so a
            // "409" counts against the address just as a finished sign-up does.
            auto taken = database_.db().prepare("SELECT 1 FROM accounts WHERE custom_id = ?");
            taken.bind(id);
            if (taken.step()) throw CallError("409", "id is taken");
            std::string account = new_account(clock_.now());
            database_.db()
                .prepare(
                    "UPDATE accounts SET custom_id = ?, password_salt = ?, password_hash = ? WHERE in_date = "
                    "?")
                .bind(id)
                .bind(salt)
                .bind(hash)
                .bind(account)
                .run();
            return signed_in(account, "201");
        });
    });
}

Reply AccountStore::custom_login(const CallContext& context, const nlohmann::json& args) {
    std::string id = text_arg(args, "id", 64);
    std::string password = text_arg(args, "password", 128);
    return limited(id, context.peer, [&](Attempt& attempt) {
        forget_expired_tokens();
        auto select = database_.db().prepare(
            "SELECT in_date, password_salt, password_hash, withdrawn FROM accounts WHERE custom_id = ?");
        select.bind(id);
        const bool known = select.step();
        // An unknown id costs the same hash and gets the same answer as a wrong password, so neither the
        // answer nor its time tells which ids exist (the hash it is checked against is made at the
        // first).
        if (!known)
            std::call_once(no_account_made_,
                           [&] { no_account_hash_ = hasher_.hash("no account", "no password"); });
        // The salt for an unknown id has to be the one no_account_hash_ was made with, so that the
        // check runs as it would for a real account.
        const std::string salt = known ? select.text(1) : "no account";
        const PasswordCheck check = hasher_.check(salt, password, known ? select.text(2) : no_account_hash_);
        // Testing known is not redundant: for an unknown id the password "no password" would match
        // no_account_hash_, and the lines below would then read columns of a row that does not
        // exist.
        if (!known || !check.matches) {
            attempt = Attempt::missed;
            throw CallError("401", "no account with this id and password");
        }
        // Marked before the account's state is looked at, so a withdrawn or suspended player with
        // the right password is not counted as guessing. It also means "406" and "403" are told
        // only to someone who has proven the password.
        attempt = Attempt::proven;
        std::string account = select.text(0);
        if (select.integer(3)) throw CallError("406", "account withdrawn");
        // The row read above does not carry the suspended flag, so it is looked up here.
        refuse_if_blocked(account);
        // An older hash is replaced at the first login that proves the password.
        const std::optional<std::string> renewed =
            check.outdated ? std::optional(hasher_.hash(salt, password)) : std::nullopt;
        return database_.db().in_transaction([&] {
            // The renewed hash was made with the stored salt, so password_hash is the only column
            // to change.
            if (renewed) {
                database_.db()
                    .prepare("UPDATE accounts SET password_hash = ? WHERE in_date = ?")
                    .bind(*renewed)
                    .bind(account)
                    .run();
            }
            return signed_in(account, "200");
        });
    });
}

Reply AccountStore::login_with_token(const nlohmann::json& args, bool refreshing) {
    std::string token = text_arg(args, "token", 128);
    forget_expired_tokens();
    // Throws for an unknown, expired or blocked token before anything is deleted, so a refused
    // call leaves the token row as it was.
    std::string account = authenticate(token, refreshing);
    // Either way the token presented is spent and a new one issued, so a token seen by someone else
    // stops working at its owner's next login or refresh.
    return database_.db().in_transaction([&] {
        database_.db().prepare("DELETE FROM tokens WHERE token_hash = ?").bind(token_hash(token)).run();
        // Two calls with the same token can both get past authenticate; the one whose DELETE finds
        // no row is refused here, so one token is never exchanged for two. The count must be read
        // before signed_in, whose INSERT would change it.
        if (database_.db().changes() == 0) throw CallError("401", "the token was already renewed");
        return signed_in(account, "200");
    });
}

// Turns the arguments into the provider and subject pair under which an account is stored. The
// provider's name is part of the salt, so the same token text under "google" and "apple" gives two
// different subjects.
AccountStore::Identity AccountStore::identity(const nlohmann::json& args) {
    std::string provider = text_arg(args, "provider", 16);
    bool known = false;
    for (const auto& name : providers) known = known || name == provider;
    if (!known) throw CallError("400", "unknown provider");
    std::string token = text_arg(args, "token", 4096);
    if (token.empty()) throw CallError("400", "empty sign-in token");
    // The sign-in seam hands out one stable token per person; the subject
    // is its hash, so the token itself is never stored.
    return {provider, salted_hash("federation:" + provider + ":", token)};
}

// Withdrawing clears provider and subject, so a withdrawn account is not found here and its
// sign-in can start a new one.
std::optional<std::string> AccountStore::account_of(const Identity& identity) {
    auto select = database_.db().prepare("SELECT in_date FROM accounts WHERE provider = ? AND subject = ?");
    select.bind(identity.provider).bind(identity.subject);
    if (!select.step()) return std::nullopt;
    return select.text(0);
}

// Signs nobody in and makes no account: "200" says that the sign-in has an account and "204" that
// it has none, which is an ordinary answer and not an error.
Reply AccountStore::check_federation_account(const CallContext& context, const nlohmann::json& args) {
    const Identity id = identity(args);
    // A token that has no account is a miss, so probing for others' tokens waits as guessing does.
    return limited(id.limit_key(), context.peer, [&](Attempt& attempt) {
        const bool known = account_of(id).has_value();
        attempt = known ? Attempt::proven : Attempt::missed;
        return ok({}, known ? "200" : "204");
    });
}

// Adds a federated sign-in to the caller's account. The custom id and password are left in the
// row, so the old login goes on working beside the new one.
Reply AccountStore::change_custom_to_federation(const CallContext& context, const nlohmann::json& args) {
    Identity id = identity(args);
    return database_.db().in_transaction([&] {
        // This comes before the look at the caller's own account, so repeating the call with the
        // same sign-in gives "409", while an account that is already federated and brings another,
        // unused sign-in gets "400".
        if (account_of(id)) throw CallError("409", "this sign-in already has an account");
        auto current = database_.db().prepare("SELECT provider FROM accounts WHERE in_date = ?");
        current.bind(context.account);
        if (current.step() && current.optional_text(0))
            throw CallError("400", "account is already federated");
        database_.db()
            .prepare("UPDATE accounts SET provider = ?, subject = ? WHERE in_date = ?")
            .bind(id.provider)
            .bind(id.subject)
            .bind(context.account)
            .run();
        return ok({{"user", user_json(context.account)}});
    });
}

// Login and sign-up in one call: "200" for a sign-in that has an account, "201" when one is made
// for it. The token sweep runs first, outside the transaction.
Reply AccountStore::authorize_federation(const CallContext& context, const nlohmann::json& args) {
    const Identity id = identity(args);
    forget_expired_tokens();
    // A token without an account makes one: it counts as a sign-up does, so neither making accounts
    // nor guessing others' tokens goes on unbounded from one address.
    return limited(id.limit_key(), context.peer, [&](Attempt& attempt) {
        return database_.db().in_transaction([&] {
            if (auto account = account_of(id)) {
                // Set before the blocked test, so a suspended owner gets "403" without being
                // counted as a miss.
                attempt = Attempt::proven;
                refuse_if_blocked(*account);
                return signed_in(*account, "200");
            }
            attempt = Attempt::missed;
            std::string account = new_account(clock_.now());
            database_.db()
                .prepare("UPDATE accounts SET provider = ?, subject = ? WHERE in_date = ?")
                .bind(id.provider)
                .bind(id.subject)
                .bind(account)
                .run();
            return signed_in(account, "201");
        });
    });
}

// The account row stays, marked as withdrawn, and keeps its password hash: custom_login needs that
// to prove the password before it answers "406".
Reply AccountStore::withdraw_account(const CallContext& context) {
    auto& db = database_.db();
    db.in_transaction([&] {
        // The custom id stays reserved so that its login answers "406"; the
        // nickname and the federated sign-in are free for a new account.
        db.prepare(
              "UPDATE accounts SET withdrawn = 1, nickname = NULL, provider = NULL, subject = NULL "
              "WHERE in_date = ?")
            .bind(context.account)
            .run();
        // With the tokens gone, the account's other devices get "401" at their next call.
        db.prepare("DELETE FROM tokens WHERE account = ?").bind(context.account).run();
        // A friendship can name the account on either side, so both columns are matched; the
        // requests below are cleared the same way.
        db.prepare("DELETE FROM friends WHERE account = ? OR friend = ?")
            .bind(context.account)
            .bind(context.account)
            .run();
        db.prepare("DELETE FROM friend_requests WHERE sender = ? OR receiver = ?")
            .bind(context.account)
            .bind(context.account)
            .run();
        db.prepare("DELETE FROM scores WHERE account = ?").bind(context.account).run();
    });
    return ok({}, "204");
}

// Checks the text and stores the nickname if no other account holds it. create_player calls this
// inside its own transaction, so in_transaction has to allow being entered again.
void AccountStore::set_nickname(const std::string& account, const std::string& nickname) {
    check_nickname_text(nickname);
    database_.db().in_transaction([&] {
        auto holder = database_.db().prepare("SELECT in_date FROM accounts WHERE nickname = ?");
        holder.bind(nickname);
        if (holder.step()) {
            // Setting the nickname the account already has succeeds and writes nothing.
            if (holder.text(0) == account) return;
            throw CallError("409", "nickname is taken");
        }
        database_.db()
            .prepare("UPDATE accounts SET nickname = ? WHERE in_date = ?")
            .bind(nickname)
            .bind(account)
            .run();
    });
}

// Copies the password login of one account to the account with the given custom id, which from
// then on accepts the first one's password in place of its own. Salt and hash must move together,
// because the hash can be checked only with the salt it was made with. The source account keeps
// its login. False when the source has no password.
bool AccountStore::hand_guest_login(const std::string& from_account, const std::string& custom_id) {
    auto select = database_.db().prepare(
        "SELECT password_salt, password_hash FROM accounts WHERE in_date = ? AND password_hash IS NOT NULL");
    select.bind(from_account);
    if (!select.step()) return false;
    database_.db()
        .prepare(
            "UPDATE accounts SET password_salt = ?, password_hash = ? WHERE custom_id = ? AND withdrawn = 0")
        .bind(select.text(0))
        .bind(select.text(1))
        .bind(custom_id)
        .run();
    // No row changed means that the custom id is unknown or its account withdrawn.
    return database_.db().changes() > 0;
}

// Lists suspended and withdrawn accounts too, with their flags, in the order of their sequence
// numbers.
std::vector<AccountStore::Player> AccountStore::players() {
    std::vector<Player> list;
    auto select = database_.db().prepare(
        "SELECT in_date, uid, nickname, suspended, withdrawn FROM accounts ORDER BY seq");
    while (select.step())
        list.push_back({select.text(0), select.text(1), select.optional_text(2), select.integer(3) != 0,
                        select.integer(4) != 0});
    return list;
}

// One text is tried as UID, nickname and account key, hence the three binds. Suspended accounts
// are found; withdrawn ones are not.
std::optional<std::string> AccountStore::find(const std::string& uid_nickname_or_key) {
    auto select = database_.db().prepare(
        "SELECT in_date FROM accounts WHERE withdrawn = 0 AND (uid = ? OR nickname = ? OR in_date = ?) LIMIT "
        "1");
    select.bind(uid_nickname_or_key).bind(uid_nickname_or_key).bind(uid_nickname_or_key);
    if (!select.step()) return std::nullopt;
    return select.text(0);
}

// An unknown account and one without a nickname both give nullopt, so the result does not tell
// whether the account exists.
std::optional<std::string> AccountStore::nickname_of(const std::string& account) {
    auto select = database_.db().prepare("SELECT nickname FROM accounts WHERE in_date = ?");
    select.bind(account);
    if (!select.step()) return std::nullopt;
    return select.optional_text(0);
}

// Live means present and not withdrawn; a suspended account still counts.
bool AccountStore::is_live(const std::string& account) {
    auto select = database_.db().prepare("SELECT 1 FROM accounts WHERE in_date = ? AND withdrawn = 0");
    select.bind(account);
    return select.step();
}

// Tokens are left alone: authenticate reads the flag at each call, so a suspension works from the
// next call on, and lifting it lets tokens that have not expired work again. False when there is
// no such account.
bool AccountStore::set_suspended(const std::string& account, bool suspended) {
    database_.db()
        .prepare("UPDATE accounts SET suspended = ? WHERE in_date = ?")
        .bind(suspended ? 1 : 0)
        .bind(account)
        .run();
    return database_.db().changes() > 0;
}

// Makes an account with a nickname but no custom id, password or federated sign-in, and issues no
// token. Both steps share a transaction so that a nickname refused by set_nickname does not leave
// a nameless account behind.
std::string AccountStore::create_player(const std::string& nickname) {
    return database_.db().in_transaction([&] {
        std::string account = new_account(clock_.now());
        set_nickname(account, nickname);
        return account;
    });
}

}  // namespace backend
