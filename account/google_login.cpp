// The login sequence: the backend's start, its status and version checks, and the logins.
#include "account/AnswerTexts.h"
#include "account/AttendanceRules.h"
#include "account/DayReset.h"
#include "account/LoginRules.h"
#include "account/google.h"
#include "core/logo.h"
#include "core/network.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "platform/PlatformSettings.h"
#include "platform/Services.h"
#include "platform/backend/Backend.h"

namespace {

using backend::Client;
using backend::Provider;
using backend::Result;

const char* type_of(Provider provider) { return provider == Provider::google ? "google" : "apple"; }

// Joins a device id with the room's clock through login_rules::guest_id. Without platform services
// the fixed word "device" stands in for the device id, so a guest can still be made.
std::string new_guest_id() {
    const std::string device = platform::has_services() ? platform::services().device->id() : "device";
    return login_rules::guest_id(device, room::now());
}

// The pointer is borrowed: the kit stays owned by the platform services. It is null when there are
// no services or the kit is not set, and both callers then return without a sign-in.
platform::SignInKit* kit_of(Provider provider) {
    if (!platform::has_services()) return nullptr;
    auto& services = platform::services();
    return (provider == Provider::google ? services.google_sign_in : services.apple_sign_in).get();
}

}  // namespace

// Starts the chain of routines that ends in login_after. Without a backend it only logs, and
// sdk_started_ stays as it was.
void google::start_backend() {
    backend::Backend* running = backend::current();
    if (!running) {
        engine::log("login: no backend to start");
        return;
    }
    Client& client = running->client();
    sdk_started_ = true;
    // Started here without an exception handler when the send-queue manager has not started it yet.
    if (!client.send_queue().is_started()) client.send_queue().start(true);
    start_routine(start_sequence(client));
}

// Each step runs only if the one before let it: the status answer, the version check, a login with
// the stored token, and last the route chosen from the saved login type. A server timeout or a
// required update ends the sequence before any login is tried.
engine::Routine google::start_sequence(Client& client) {
    const Result status = co_await client.get_server_status();
    if (status.status_code == "408") {
        // A server that does not answer is no better than no network.
        engine::log("login: the service does not answer");
        network::show_offline_message();
        alram_win_open("network");
        co_return;
    }
    if (answer_texts::member(status.json, "serverStatus") == "2") alram_win_open("check");
    if (blocked_by_version(co_await client.get_latest_version())) co_return;

    if ((co_await client.login_with_token()).is_success()) {
        engine::log("login: stored token");
        co_await login_after();
        co_return;
    }
    // The refresh answer is only logged. Whichever way it went, login_scrip decides how the player
    // gets in.
    const Result refreshed = co_await client.refresh_token();
    engine::log("login: token refresh answered " + refreshed.status_code);
    login_scrip();
}

// True tells start_sequence to stop, with the update window already open.
bool google::blocked_by_version(const Result& latest) {
    if (!login_rules::update_required(latest, platform::game_settings().app_version)) return false;
    alram_win_open("update");
    return true;
}

void google::login_scrip() {
    switch (login_rules::route(logo::login_type)) {
        case login_rules::Route::login_window:
            open_login_win(false);
            break;
        case login_rules::Route::google:
            GoogleLogin();
            break;
        case login_rules::Route::apple:
            StartAppleLogin();
            break;
        case login_rules::Route::guest:
            uuid_login();
            break;
    }
}

// The close button is for a player who opened the window from the settings. After a failed login
// or on the login_window route it is hidden, since there is no session to go back to.
void google::open_login_win(bool close) {
    room::set_shown(login_win, true);
    room::set_shown(login_close, close);
}

void google::close_login_win() { room::set_shown(login_win, false); }

void google::GoogleLogin() {
    platform::SignInKit* kit = kit_of(Provider::google);
    if (!kit) return;
    kit->sign_in([this](const platform::SignInResult& result) { federated_login(Provider::google, result); });
}

void google::StartAppleLogin() {
    platform::SignInKit* kit = kit_of(Provider::apple);
    if (!kit) return;
    kit->sign_in([this](const platform::SignInResult& result) { federated_login(Provider::apple, result); });
}

// The window is closed before the routine starts; guest_login opens it again if the login fails.
void google::uuid_login() {
    close_login_win();
    start_routine(guest_login());
}

// Logs a guest in with the saved id, or makes an id first when none is saved. Answers with a code
// of their own are handled first: 401 signs up again, 403 opens the account window and ends, 410
// refreshes the token and tries once more. What is still not a success then goes back to the login
// window.
engine::Routine google::guest_login() {
    backend::Backend* running = backend::current();
    if (!running) co_return;
    Client& client = running->client();
    const std::string secret = client.install_secret();
    std::string id = logo::uuid;
    Result login;
    if (id.empty()) {
        id = new_guest_id();
        // The id is stored before the sign-up is sent. If that sign-up does not get through, the
        // next attempt finds the id filled, gets 401 from the login and signs up again under the
        // same id.
        logo::uuid = id;
        logo::login_type = "uuid";
        co_await client.custom_sign_up(id, secret);
        login = co_await client.custom_login(id, secret);
    } else {
        login = co_await client.custom_login(id, secret);
        if (login.status_code == "401") {
            // The sign-up's answer replaces the login's, so a successful sign-up counts as being
            // logged in and no second custom_login follows.
            login = co_await client.custom_sign_up(id, secret);
            engine::log("login: guest signed up again, " + login.status_code);
        }
    }
    if (login.status_code == "403") {
        alram_win_open("account");
        co_return;
    }
    // One retry only: a second 410 falls through to the failure branch below.
    if (login.status_code == "410") {
        co_await client.refresh_token();
        login = co_await client.custom_login(id, secret);
    }
    if (!login.is_success()) {
        engine::log("login: guest login failed, " + login.status_code);
        if (login.status_code == "408") network::show_offline_message();
        open_login_win(false);
        co_return;
    }
    alram_win_close();
    co_await login_after();
}

void google::federated_login(Provider provider, const platform::SignInResult& result) {
    close_login_win();
    if (result.status != platform::SignInResult::Status::signed_in) {
        engine::log("login: " + std::string(type_of(provider)) + " sign-in ended: " + result.error);
        return;
    }
    // The token goes into the routine by value, because the result is a reference that need not
    // outlive the kit's callback while the routine waits.
    start_routine(federated_sign_in(provider, result.token));
}

// Moves the player onto a Google or Apple account. A guest is first either converted to it or
// marked to be given up; then the provider's token is authorised, the marked account is withdrawn,
// and the server's nickname is taken over before login_after.
engine::Routine google::federated_sign_in(Provider provider, std::string token) {
    backend::Backend* running = backend::current();
    if (!running) co_return;
    Client& client = running->client();
    const std::string type = type_of(provider);
    const std::string current = logo::login_type;
    // Read before anything changes the session: the withdrawal further down needs the token of the
    // account being left, and by then the client is signed in to the next one.
    const std::string earlier_session = client.session_token();
    bool give_up_earlier = false;
    if (current == "uuid") {
        const Result check = co_await client.check_federation_account(token, provider);
        // 204 leads to turning the guest into the federated account, so nothing is left behind.
        // 200 keeps the federated account and marks the guest to be given up. Other answers end
        // the attempt with the guest untouched.
        if (check.status_code == "204") {
            if ((co_await client.change_custom_to_federation(token, provider)).is_success())
                logo::login_type = type;
        } else if (check.status_code == "200") {
            give_up_earlier = true;
        } else {
            engine::log("login: account check failed, " + check.status_code);
            if (check.status_code == "408") network::show_offline_message();
            open_login_win(false);
            co_return;
        }
    } else {
        give_up_earlier = login_rules::gives_up_earlier(current, type);
    }
    const Result authorised = co_await client.authorize_federation(token, provider);
    if (authorised.status_code == "403") {
        alram_win_open("account");
        co_return;
    }
    if (!authorised.is_success()) {
        engine::log("login: " + type + " authorisation failed, " + authorised.status_code);
        if (authorised.status_code == "408") network::show_offline_message();
        open_login_win(false);
        co_return;
    }
    // The account given up only now that the next one is in.
    if (give_up_earlier && !earlier_session.empty()) {
        // The answer is only logged; a failed withdrawal does not undo the new login.
        const Result withdrawn = co_await client.withdraw_account(earlier_session);
        engine::log("login: earlier account withdrawn, " + withdrawn.status_code);
    }
    alram_win_close();
    logo::login_type = type;
    if (const auto server_nickname = client.server_nickname()) {
        // The load is offered before the local name is filled in. With a local "" and a server
        // name "Mina", the offer comes first, the name becomes "Mina", and login_after then passes
        // its own empty-name check.
        if (std::string(logo::nickcname).empty()) co_await offer_first_load(client);
        if (std::string(logo::nickcname) != *server_nickname) logo::nickcname = *server_nickname;
        show_nickname(*server_nickname);
    }
    co_await login_after();
}

engine::Routine google::offer_first_load(Client& client) {
    // One row is enough, as only its existence matters. A missing, non-array or empty "rows" ends
    // the routine without a window.
    const Result rows = co_await client.get_my_rows("save_data", 1);
    const auto found = rows.json.find("rows");
    if (found == rows.json.end() || !found->is_array() || found->empty()) co_return;
    load_win_first();
}

// The common end of the token, guest and federated logins, run again after a nickname is created.
engine::Routine google::login_after() {
    backend::Backend* running = backend::current();
    if (!running) co_return;
    Client& client = running->client();
    engine::log("login: signed in");
    if (uid_text) uid_text->text = "UID : " + client.uid();
    logo::token_login_check = true;
    if (std::string(logo::nickcname).empty()) {
        const auto& server_nickname = client.server_nickname();
        if (server_nickname && !server_nickname->empty() && std::string(logo::login_type) != "uuid")
            co_await offer_first_load(client);
        // The login pauses here until a name is chosen. create_nickname then starts login_after
        // again, which finds the name set and carries on below.
        room::set_shown(nickname_win, true);
        co_return;
    }
    alram_win_close();
    co_await sync_nickname(client);
    // The game clock reads the server's time from here on.
    co_await fetch_server_time();
    // Read once, after the server time has arrived, so that the daily reset and the attendance
    // card judge the same moment.
    const std::string now = sever_time();
    connect_txt();
    if (std::string(logo::scene) == "logo") {
        if (day_reset::run(now)) engine::log("login: daily counters reset");
        open_attendance_card_when_due(now);
        // Started as its own routine, so the notices and logs below do not wait for the mailbox's
        // pauses.
        start_routine(Post_Get());
    }
    Notice_get();
    Account::send_game_logs();
}

// The server's nickname wins over the local one. When the server has none, the local name is
// offered to it, and a 409 opens the nickname window for another choice.
engine::Routine google::sync_nickname(Client& client) {
    if (const auto server_nickname = client.server_nickname()) {
        if (std::string(logo::nickcname) != *server_nickname) logo::nickcname = *server_nickname;
        show_nickname(logo::nickcname);
        co_return;
    }
    if ((co_await client.create_nickname(logo::nickcname)).status_code == "409") {
        room::set_shown(nickname_win, true);
    } else {
        client.update_nickname(logo::nickcname);
    }
    show_nickname(logo::nickcname);
}

void google::open_attendance_card_when_due(const std::string& now) {
    const std::string last = logo::daily_date;
    // A first card starts at its first field.
    if (last.empty()) logo::daily_num = 0;
    // daily_date is only read here. The card opens through a callback that may be unset, and then
    // nothing is shown.
    if (attendance::due(last, now) && open_attendance_card) open_attendance_card();
}
