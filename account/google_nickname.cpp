// The nickname window: the first nickname, free, and a rename for rubies.
#include <algorithm>

#include "account/NicknameRule.h"
#include "account/google.h"
#include "core/logo.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "home/RoomCalls.h"
#include "platform/backend/Backend.h"

namespace {

// Numbers for room::show_message, which also takes the numbers nickname_rule::refusal returns.
constexpr int rubies_short = 9;
constexpr int no_network = 10;

void click() { room::hub_click(); }

}  // namespace

void google::Nickname() {
    click();
    // The price is only noted here. create_nickname takes it once the server has accepted the
    // name, so opening the window costs nothing. login_after opens the same window without setting
    // a price.
    temp_ruby = nickname_rule::rename_price;
    if (logo::ruby < nickname_rule::rename_price) {
        room::show_message(rubies_short);
        return;
    }
    // A rename starts from the name the player has, to be edited rather than typed anew.
    if (nickname_input) nickname_input->set_text_without_notify(logo::nickcname);
    room::set_shown(nickname_exit, true);
    room::set_shown(nickname_win, true);
}

void google::Nickname_exit() {
    click();
    room::set_shown(nickname_exit, false);
    room::set_shown(nickname_win, false);
}

void google::setNickname(const std::string& st) {
    // 0 means the name is acceptable; any other value is the number of the message to show. This
    // runs before the session check, so a bad name is refused without a request.
    if (const int refused = nickname_rule::refusal(st)) {
        room::show_message(refused);
        return;
    }
    if (!signed_in_client()) {
        room::show_message(no_network);
        return;
    }
    start_routine(create_nickname(st));
}

// The name is held by value because it is used again after the server's answer.
engine::Routine google::create_nickname(std::string st) {
    backend::Client* client = signed_in_client();
    if (!client) co_return;
    const backend::Result created = co_await client->create_nickname(st);
    if (!created.is_success()) {
        engine::log("nickname refused, " + created.status_code);
        // Only a timeout is reported as a missing network; other failures show the message for a
        // taken name. The window stays open for another try.
        room::show_message(created.status_code == "408" ? no_network : nickname_rule::refused_taken);
        co_return;
    }
    logo::nickcname = st;
    show_nickname(st);
    client->update_nickname(st);
    client->update_country_code(nickname_rule::country_of(logo::language));
    client->register_push_device();
    client->set_night_push_agreement(true);
    // Charged once, from the balance as it is now.
    logo::ruby = std::max(0, logo::ruby - temp_ruby);
    // Cleared so that a later pass without a new rename takes no rubies.
    temp_ruby = 0;
    room::set_shown(nickname_win, false);
    // Runs the rest of the login, which stops at the nickname window while the name is empty.
    start_routine(login_after());
}
