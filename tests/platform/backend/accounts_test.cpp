/*
 * Checks accounts from sign-up to withdrawal by sending calls through in-process clients and
 * comparing the status codes, which are text. The service reads a manual clock, so tokens expire
 * and waits end when a test advances it. Where the caller's address matters, tests open
 * connections on the service themselves, and one test drives the login guard alone.
 * restart_service destroys the clients that player and new_client handed out, so tests copy what
 * they need first; the credential stores outlive it, as a device's storage would.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "BackendFixture.h"
#include "platform/backend/CallError.h"
#include "platform/backend/CredentialStore.h"
#include "platform/backend/OperatorCommands.h"
#include "platform/backend/ServerTime.h"
#include "tests/support/Answered.h"

namespace backend::testing {
namespace {

using AccountsTest = BackendFixture;

TEST_F(AccountsTest, GuestIsUnknownUntilSignedUpThenLogsInWithItsInstallSecret) {
    Client& client = new_client();
    // The secret belongs to the client's credential store: asking twice gives the same one, while
    // a client on a store of its own gets another.
    std::string secret = client.install_secret();
    EXPECT_EQ(secret, client.install_secret());
    EXPECT_NE(secret, new_client().install_secret());

    EXPECT_EQ(settled(client, client.custom_login("device-1", secret)).status_code, "401");
    Result signed_up = settled(client, client.custom_sign_up("device-1", secret));
    ASSERT_TRUE(signed_up.is_success());
    EXPECT_EQ(signed_up.status_code, "201");
    // The session token is not in the result handed to the caller; the client keeps it in its
    // credential store under "session_token".
    EXPECT_FALSE(signed_up.json.contains("token"));
    EXPECT_EQ(settled(client, client.custom_sign_up("device-1", secret)).status_code, "409");

    // A wrong password gets the same 401 as the id got before it was signed up.
    EXPECT_EQ(settled(client, client.custom_login("device-1", "not the secret")).status_code, "401");
    Result login = settled(client, client.custom_login("device-1", secret));
    ASSERT_TRUE(login.is_success());
    EXPECT_FALSE(client.uid().empty());
    EXPECT_FALSE(client.account_in_date().empty());
    EXPECT_FALSE(client.server_nickname().has_value());
}

TEST_F(AccountsTest, StoredTokenLogsInAfterARestartUntilItExpires) {
    Client& first = player("Mori");
    std::string account = first.account_in_date();
    // This reference outlives the restart: restart_service leaves stores_ alone, and the vector
    // holds pointers, so later additions do not move the store either. The client called first
    // does not survive, which is why its account was copied.
    MemoryCredentialStore& device = *stores_.back();
    restart_service();

    // A second client on the same store plays the same device in a later run. It is a local, so it
    // is gone before the fixture closes the service under it.
    Client later(std::make_unique<InProcessTransport>(*service_), device);
    ASSERT_TRUE(settled(later, later.login_with_token()).is_success());
    EXPECT_EQ(later.account_in_date(), account);
    EXPECT_EQ(later.server_nickname(), "Mori");
    ASSERT_TRUE(settled(later, later.refresh_token()).is_success());

    // One second past its lifetime the token answers 410 to calls and to login, yet it can still
    // be refreshed. 410 therefore tells the client to refresh, where 401 tells it to sign in anew.
    clock_.advance(AccountStore::token_lifetime_seconds + 1);
    EXPECT_EQ(settled(later, later.get_user_info()).status_code, "410");
    EXPECT_EQ(settled(later, later.login_with_token()).status_code, "410");
    ASSERT_TRUE(settled(later, later.refresh_token()).is_success());
    EXPECT_TRUE(settled(later, later.login_with_token()).is_success());

    // Counted from the renewal just above, this passes both the lifetime and the refresh window by
    // one second, so not even a refresh is accepted.
    clock_.advance(AccountStore::token_lifetime_seconds + AccountStore::refresh_window_seconds + 1);
    EXPECT_EQ(settled(later, later.login_with_token()).status_code, "401");
    EXPECT_EQ(settled(later, later.refresh_token()).status_code, "401");

    // A device that never held a token gets 401, the same code as one whose token is past
    // refreshing.
    Client fresh(std::make_unique<InProcessTransport>(*service_),
                 *stores_.emplace_back(std::make_unique<MemoryCredentialStore>()));
    EXPECT_EQ(settled(fresh, fresh.login_with_token()).status_code, "401");
}

TEST_F(AccountsTest, AnEarlierSessionIsWithdrawnOnlyWithItsOwnTokenAndTheCurrentOneStays) {
    Client& client = player("Bora");
    const std::string guest_session = client.session_token();
    const std::string guest = client.account_in_date();
    // The guest session is still the client's current one here, so naming it as an earlier session
    // is refused and nothing is withdrawn.
    EXPECT_EQ(settled(client, client.withdraw_account(guest_session)).status_code, "400")
        << "not an earlier session";
    // No account has this subject yet, so the call makes a new account and moves the client to it.
    // The guest account stays live, and the token copied above is now the only thing the test
    // holds to withdraw it with.
    ASSERT_TRUE(
        settled(client, client.authorize_federation("google-subject", Provider::google)).is_success());
    ASSERT_NE(client.account_in_date(), guest);
    ASSERT_TRUE(settled(client, client.withdraw_account(guest_session)).is_success());
    EXPECT_TRUE(settled(client, client.get_user_info()).is_success()) << "the new account is still signed in";
    EXPECT_FALSE(service_->accounts().is_live(guest));
}

TEST_F(AccountsTest, SuspensionRefusesLoginAndAWithdrawnAccountAnswersItsOwnCode) {
    Client& client = player("Suzu");
    std::string secret = client.install_secret();
    // Suspended in the account store while the client is signed in, so the next calls show that a
    // running session is refused as well as new logins.
    ASSERT_TRUE(service_->accounts().set_suspended(client.account_in_date(), true));
    EXPECT_EQ(settled(client, client.get_server_time()).status_code, "200");  // needs no account
    EXPECT_EQ(settled(client, client.get_my_rows("save_data", 1)).status_code, "403");
    EXPECT_EQ(settled(client, client.custom_login("guest-Suzu", secret)).status_code, "403");
    EXPECT_EQ(settled(client, client.login_with_token()).status_code, "403");

    service_->accounts().set_suspended(client.account_in_date(), false);
    ASSERT_TRUE(settled(client, client.custom_login("guest-Suzu", secret)).is_success());
    ASSERT_TRUE(settled(client, client.withdraw_account()).is_success());
    EXPECT_FALSE(client.is_signed_in());
    // A withdrawn id is still known: it answers 406, not the 401 of an id that was never signed
    // up. Its nickname, in contrast, is released.
    EXPECT_EQ(settled(client, client.custom_login("guest-Suzu", secret)).status_code, "406");
    // The nickname is free again.
    EXPECT_TRUE(
        settled_on(player("Other"), [&](Client& c) { return c.update_nickname("Suzu"); }).is_success());
}

TEST_F(AccountsTest, NicknamesAreUniqueAndChecked) {
    Client& taken = player("Hana");
    Client& client = new_client();
    ASSERT_TRUE(settled(client, client.custom_sign_up("someone", client.install_secret())).is_success());
    EXPECT_EQ(settled(client, client.create_nickname("Hana")).status_code, "409");
    EXPECT_EQ(settled(client, client.check_nickname_duplication("Hana")).status_code, "409");
    EXPECT_EQ(settled(client, client.check_nickname_duplication("Free")).status_code, "204");
    // In turn: empty, a leading space, a trailing space, twenty-one letters, and a control
    // character. None of these refusals uses up the client's one creation, as the good name after
    // the loop shows.
    for (const char* bad : {"", " Hana2", "Hana2 ", "abcdefghijklmnopqrstu", "tab\tname"})
        EXPECT_EQ(settled(client, client.create_nickname(bad)).status_code, "400") << bad;
    // A space inside the name and letters beyond ASCII are both accepted.
    ASSERT_TRUE(settled(client, client.create_nickname("하나 둘")).is_success());
    EXPECT_EQ(client.server_nickname(), "하나 둘");
    EXPECT_TRUE(settled(taken, taken.update_nickname("Hana")).is_success());  // one's own nickname again

    Result found = settled(client, client.get_user_by_nickname("Hana"));
    ASSERT_TRUE(found.is_success());
    EXPECT_EQ(found.json["row"]["inDate"], taken.account_in_date());
    EXPECT_EQ(settled(client, client.get_user_by_nickname("Nobody")).status_code, "404");
}

TEST_F(AccountsTest, StaffNicknamesAreTheOperatorsToGive) {
    Client& client = player("Plain");
    // The letters "gm" are refused in either case and at any place in the name: at the start,
    // inside a word as in "xGmx", or at the end as in "Gamma gM".
    for (const char* staff : {"GM퀙손", "GM다온", "gm", "xGmx", "Gamma gM"})
        EXPECT_EQ(settled(client, client.update_nickname(staff)).status_code, "400") << staff;
    EXPECT_EQ(client.server_nickname(), "Plain");
    std::ostringstream out, err;
    // The operator's command takes the uid and may give a name that the player's own call was just
    // refused.
    ASSERT_EQ(run_operator_command(*service_, {"nickname", client.uid(), "GM다온"}, out, err), 0)
        << err.str();
    EXPECT_EQ(service_->accounts().nickname_of(client.account_in_date()), "GM다온");
}

TEST_F(AccountsTest, PasswordGuessesWaitPerIdAndAnUnknownIdAnswersAsAWrongPassword) {
    Client& owner = player("Owner");
    Client& guesser = new_client();
    const Result unknown = settled(guesser, guesser.custom_login("guest-Nobody", "guess"));
    const Result wrong = settled(guesser, guesser.custom_login("guest-Owner", "guess"));
    EXPECT_EQ(unknown.status_code, "401");
    EXPECT_EQ(wrong.status_code, "401");
    // Code and message must both match, or a caller could tell which ids exist.
    EXPECT_EQ(unknown.message, wrong.message);
    // Counting starts at 2 because the wrong guess above was the first failure for this id. The
    // last guess allowed still answers 401; the wait shows from the next attempt on.
    for (int guess = 2; guess <= LoginGuard::id_limits.failures_before_wait; ++guess)
        EXPECT_EQ(settled(guesser, guesser.custom_login("guest-Owner", "guess")).status_code, "401") << guess;
    // Even the owner's right password waits now, so guessing on is no use.
    EXPECT_EQ(settled(guesser, guesser.custom_login("guest-Owner", owner.install_secret())).status_code,
              "429");
    EXPECT_TRUE(settled(guesser, guesser.custom_login("guest-Nobody", "guess")).status_code == "401")
        << "other ids go on";
    clock_.advance(LoginGuard::id_limits.first_wait_seconds);
    EXPECT_TRUE(settled(owner, owner.custom_login("guest-Owner", owner.install_secret())).is_success());
    EXPECT_TRUE(settled(owner, owner.get_user_info()).is_success());
}

TEST(LoginGuard, WaitsDoubleUpToTheCapAndAnAddressCountsEveryIdTriedFromIt) {
    ManualClock clock(start_time);
    LoginGuard guard(clock);
    // True when the guard refuses the attempt with 429. Asking does not count as a failure; only
    // failed() does.
    auto waits = [&](const std::string& id, const std::string& address) {
        try {
            guard.check(id, address);
            return false;
        } catch (const CallError& refused) {
            return refused.status_code() == "429";
        }
    };
    // The first five failures are free: check passes before each of them, and the fifth starts a
    // wait of one second.
    for (int failure = 0; failure < 5; ++failure) {
        EXPECT_FALSE(waits("id", "")) << failure;
        guard.failed("id", "");
    }
    EXPECT_TRUE(waits("id", ""));
    clock.advance(1);
    EXPECT_FALSE(waits("id", ""));
    guard.failed("id", "");
    clock.advance(1);
    EXPECT_TRUE(waits("id", "")) << "the sixth failure waits two seconds";
    clock.advance(1);
    EXPECT_FALSE(waits("id", ""));
    // With these the id has 26 failures. Doubling from one second at the fifth would give 2^21
    // seconds, so the wait ending at exactly 300 shows the cap.
    for (int failure = 0; failure < 20; ++failure) guard.failed("id", "");
    clock.advance(299);
    EXPECT_TRUE(waits("id", ""));
    clock.advance(1);
    EXPECT_FALSE(waits("id", "")) << "no wait is longer than five minutes";
    // Had the old count been kept, this failure would start another wait of five minutes. It is
    // forgotten, so this is the first failure of five.
    clock.advance(LoginGuard::id_limits.forget_after_seconds + 1);
    guard.failed("id", "");
    EXPECT_FALSE(waits("id", "")) << "an id quiet for long starts again";

    // Each id fails once, far from its own limit, so only the count kept for the address can make
    // the next id wait.
    for (int id = 0; id < LoginGuard::address_limits.failures_before_wait; ++id)
        guard.failed("id " + std::to_string(id), "198.51.100.7");
    EXPECT_TRUE(waits("a fresh id", "198.51.100.7"));
    EXPECT_FALSE(waits("a fresh id", "203.0.113.9"));
    // A success names an id and no address. If it cleared the address, someone with one good
    // account could log in to it between guesses and never wait.
    guard.succeeded("id 0");
    EXPECT_TRUE(waits("a fresh id", "198.51.100.7")) << "one id's success clears its address for no one";
}

// A sign-in kit's token proves who the player is as a password does, and one no account has makes one:
// so a token that finds no account counts against its address as a failed login does, and one address
// can neither make accounts nor probe for other players' tokens without end.
TEST_F(AccountsTest, TokenSignInsThatFindNoAccountWaitPerAddressAsFailedLoginsDo) {
    // Gives "kiko-token" an account, so that below it stands for another player's token that a
    // prober might hit.
    ASSERT_EQ(settled_on(new_client(),
                         [](Client& c) { return c.authorize_federation("kiko-token", Provider::google); })
                  .status_code,
              "201");
    const ConnectionId from_one = service_->connect("198.51.100.7");
    const ConnectionId from_other = service_->connect("203.0.113.9");
    // Sends the call straight to the service on a line whose address the test chose, with no
    // client or session between.
    const auto sign_in = [&](ConnectionId line, const std::string& call, const std::string& token) {
        return service_->handle(line, Request{call, {{"provider", "google"}, {"token", token}}}).status_code;
    };
    // Even misses only look (204, no such account) and odd ones make an account (201). Both kinds
    // must count, or a caller could keep to the one that does not.
    for (int miss = 0; miss < LoginGuard::address_limits.failures_before_wait; ++miss) {
        const bool makes = miss % 2 == 1;
        ASSERT_EQ(sign_in(from_one, makes ? "authorize_federation" : "check_federation_account",
                          "guess-" + std::to_string(miss)),
                  makes ? "201" : "204")
            << miss;
    }
    EXPECT_EQ(sign_in(from_one, "authorize_federation", "one more"), "429");
    EXPECT_EQ(sign_in(from_one, "check_federation_account", "kiko-token"), "429")
        << "the address waits, whatever token it brings";
    EXPECT_EQ(sign_in(from_other, "authorize_federation", "kiko-token"), "200");
    // After the wait a token with an account gets 200, but that does not clear the address: the
    // one miss that follows puts it straight back into waiting, where a fresh count would have
    // allowed many more.
    clock_.advance(LoginGuard::address_limits.first_wait_seconds);
    EXPECT_EQ(sign_in(from_one, "authorize_federation", "kiko-token"), "200");
    EXPECT_EQ(sign_in(from_one, "authorize_federation", "another guess"), "201");
    EXPECT_EQ(sign_in(from_one, "authorize_federation", "kiko-token"), "429") << "and waits twice as long";
}

// A sign-up the server refuses for its own load ("503": its one hashing place taken) is not the
// caller's doing, so it counts against no address however many there are.
TEST_F(AccountsTest, SignUpsRefusedForTheServersLoadCountAgainstNoAddress) {
    // One worker and no queue mean that a second sign-up arriving during a hash is refused at
    // once. Four times the rounds make each hash long enough for that to happen often.
    ServiceSettings busy;
    busy.password_workers = 1;
    busy.waiting_passwords = 0;
    busy.password_rounds = 4 * password_rounds;
    // The fixture's service is closed before another opens the same folder. No client has been
    // made yet, so nothing still refers to the old one.
    service_.reset();
    service_ = std::make_unique<Service>(folder_, clock_, store_.choice(), busy);
    const ConnectionId line = service_->connect("198.51.100.7");
    const auto sign_up = [&](const std::string& id) {
        return service_->handle(line, Request{"custom_sign_up", {{"id", id}, {"password", "secret"}}})
            .status_code;
    };
    // Another line keeps the one hashing place taken, one slow sign-up after another.
    std::atomic<bool> stop = false;
    // Each held sign-up uses a new id, as a repeated one would be refused as a duplicate.
    std::thread holder([&] {
        const ConnectionId other = service_->connect("203.0.113.9");
        for (int held = 0; !stop; ++held)
            service_->handle(
                other,
                Request{"custom_sign_up", {{"id", "held-" + std::to_string(held)}, {"password", "secret"}}});
    });
    int refused = 0;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // If a 503 counted as a failure, the address would start to get 429 at the limit. The manual
    // clock never moves here, so that wait would not end and the count could not pass twice the
    // limit. The real-time deadline keeps the loop from running forever in that case.
    for (int tried = 0; refused <= 2 * LoginGuard::address_limits.failures_before_wait &&
                        std::chrono::steady_clock::now() < give_up;
         ++tried) {
        if (sign_up("busy-" + std::to_string(tried)) == "503") ++refused;
    }
    // The thread is joined before the ASSERT below, which returns from the test on failure;
    // destroying a thread that is still joinable ends the whole program.
    stop = true;
    holder.join();
    ASSERT_GT(refused, 2 * LoginGuard::address_limits.failures_before_wait);
    EXPECT_EQ(sign_up("after the rush"), "201");
}

TEST_F(AccountsTest, ARefreshOrTokenLoginSpendsTheTokenItWasGiven) {
    Client& client = player("Rota");
    MemoryCredentialStore& device = *stores_.back();
    const std::string first = client.session_token();
    ASSERT_TRUE(settled(client, client.refresh_token()).is_success());
    const std::string second = client.session_token();
    EXPECT_NE(second, first);
    ASSERT_TRUE(settled(client, client.login_with_token()).is_success());
    EXPECT_NE(client.session_token(), second);

    // Whoever copied an earlier token has nothing left to refresh or call with.
    MemoryCredentialStore copied;
    // The client reads its token from this key, so the copy acts as a second device holding the
    // first token.
    copied.put("session_token", first);
    Client thief(std::make_unique<InProcessTransport>(*service_), copied);
    EXPECT_EQ(settled(thief, thief.refresh_token()).status_code, "401");
    EXPECT_EQ(settled(thief, thief.login_with_token()).status_code, "401");
    // The owner's store was given each new token as it was issued, so it still logs in, also after
    // the failed tries with the copied one.
    Client owner_again(std::make_unique<InProcessTransport>(*service_), device);
    EXPECT_TRUE(settled(owner_again, owner_again.login_with_token()).is_success());
}

TEST_F(AccountsTest, GuestConvertsToFederatedAccountAndAFederatedSignInFindsIt) {
    Client& guest = player("Kiko");
    std::string account = guest.account_in_date();
    EXPECT_EQ(
        settled(guest, guest.check_federation_account("google-token-kiko", Provider::google)).status_code,
        "204");
    ASSERT_TRUE(settled(guest, guest.change_custom_to_federation("google-token-kiko", Provider::google))
                    .is_success());
    EXPECT_EQ(
        settled(guest, guest.check_federation_account("google-token-kiko", Provider::google)).status_code,
        "200");
    // Provider and token together name an account: the same token under another provider finds
    // none.
    EXPECT_EQ(
        settled(guest, guest.check_federation_account("google-token-kiko", Provider::apple)).status_code,
        "204");

    // A device that never knew the guest's secret reaches the same account. 200 means the account
    // was found, where 201 would mean one was made.
    Client& other_device = new_client();
    Result again =
        settled(other_device, other_device.authorize_federation("google-token-kiko", Provider::google));
    EXPECT_EQ(again.status_code, "200");
    EXPECT_EQ(other_device.account_in_date(), account);

    Client& newcomer = new_client();
    EXPECT_EQ(
        settled(newcomer, newcomer.authorize_federation("apple-token-new", Provider::apple)).status_code,
        "201");
    // A token already tied to one account cannot be attached to another.
    EXPECT_EQ(settled(newcomer, newcomer.change_custom_to_federation("google-token-kiko", Provider::google))
                  .status_code,
              "409");

    // Suspension holds on this way in too, not just for id and password.
    service_->accounts().set_suspended(account, true);
    EXPECT_EQ(
        settled_on(new_client(),
                   [&](Client& c) { return c.authorize_federation("google-token-kiko", Provider::google); })
            .status_code,
        "403");
}

TEST_F(AccountsTest, SecretsNeverReachTheDatabaseInTheClear) {
    Client& client = new_client();
    std::string secret = client.install_secret();
    ASSERT_TRUE(settled(client, client.custom_sign_up("device-x", secret)).is_success());
    ASSERT_TRUE(settled(client, client.authorize_federation("federated-sign-in-token", Provider::google))
                    .is_success());
    // The token as the device holds it, read before the restart, to be searched for below beside
    // the install secret and the federated token.
    std::string token = *stores_.back()->get("session_token");
    restart_service();
    std::string bytes;
    // Recent writes may still sit in SQLite's write-ahead log, so both files are searched. One
    // that does not exist adds no bytes.
    for (const char* name : {"backend.sqlite", "backend.sqlite-wal"}) {
        std::ifstream file(folder_ / name, std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Without this, reading nothing at all would pass the search below.
    ASSERT_FALSE(bytes.empty());
    for (const std::string& needle : {secret, token, std::string("federated-sign-in-token")})
        EXPECT_EQ(bytes.find(needle), std::string::npos) << needle;
}

TEST_F(AccountsTest, FileCredentialStoreKeepsTheInstallSecretAcrossRuns) {
    std::string secret;
    {
        // The inner scope ends the first client and its store, so the second pair can get the
        // secret only from what was written to the folder.
        FileCredentialStore device(folder_);
        Client client(std::make_unique<InProcessTransport>(*service_), device);
        secret = client.install_secret();
    }
    FileCredentialStore device(folder_);
    Client client(std::make_unique<InProcessTransport>(*service_), device);
    EXPECT_EQ(client.install_secret(), secret);
}

TEST_F(AccountsTest, ServerReportsStatusVersionAndItsOwnMovableTime) {
    Client& client = new_client();
    EXPECT_EQ(settled(client, client.get_server_status()).json["serverStatus"], "0");
    service_->info().set_status("2");
    EXPECT_EQ(settled(client, client.get_server_status()).json["serverStatus"], "2");
    service_->info().set_latest_version("1.2.0", "2");
    Result version = settled(client, client.get_latest_version());
    EXPECT_EQ(version.json["version"], "1.2.0");
    EXPECT_EQ(version.json["type"], "2");

    EXPECT_EQ(settled(client, client.get_server_time()).json["utcTime"], "2025-03-10T12:00:00.000Z");
    // The server's offset and the clock beneath it add up: 12:00:00 plus 90 seconds plus 10 is
    // 12:01:40.
    ASSERT_TRUE(service_->server_clock().add(90));
    clock_.advance(10);
    EXPECT_EQ(settled(client, client.get_server_time()).json["utcTime"], "2025-03-10T12:01:40.000Z");
    // The offset is stored with the service and survives the restart; the manual clock belongs to
    // the fixture and has not moved. The old client is gone, so a new one asks.
    restart_service();
    EXPECT_EQ(settled_on(new_client(), [&](Client& c) { return c.get_server_time(); }).json["utcTime"],
              "2025-03-10T12:01:40.000Z");
    // The server's text parses back, and to_text writes the same moment with dashes throughout and
    // without the milliseconds.
    auto parsed = parse_utc_time("2025-03-10T12:01:40.000Z");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->to_text(), "2025-03-10-12-01-40");
}

}  // namespace
}  // namespace backend::testing
