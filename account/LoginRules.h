#pragma once
// The login's rules that need no scene: how a start without a valid token signs in, when the backend's
// latest version stops the game for an update, the guest account's id, and what the settings' link
// line says for each login type.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace backend {
struct Result;
}

namespace login_rules {

// By the stored login type: none yet opens the login window, "google" and "apple" sign in there, any
// other the guest account.
enum class Route { login_window, google, apple, guest };
Route route(const std::string& login_type);

// The update question stops the start when the backend knows another version than the app's and marks
// it required ("type" 2); an answer that cannot be read stops nothing.
bool update_required(const backend::Result& latest, const std::string& app_version);

// The guest account's id: the device's id and the local time it was made, "yyMMddHHmmss".
std::string guest_id(const std::string& device, const engine::DateTime& now);

// The settings' line about the linked account, in the player's language; whether the link button
// shows (none: left as it is), and whether the player is told the account is linked to nothing.
struct LinkLine {
    std::string_view text;
    std::optional<bool> link_button;
    bool tell_unlinked = false;
};
LinkLine link_line(const std::string& login_type);

// A sign-in with `type` ("google" or "apple") while signed in with another of them gives that one up.
bool gives_up_earlier(const std::string& current_type, const std::string& type);

}  // namespace login_rules
