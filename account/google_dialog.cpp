// The system dialog: one modal dialog that asks every start-up, account and quit question.
#include "account/DialogTypes.h"
#include "account/google.h"
#include "core/logo.h"
#include "core/seams/Ads.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "platform/PlatformSettings.h"
#include "platform/Services.h"

namespace {

void quit_game() { room::quit_game(); }

}  // namespace

void google::alram_win_open(const std::string& type) {
    if (const auto question = dialog_types::question(type, logo::language)) {
        if (alram_text) alram_text->text = question->text;
        room::set_shown(alram_close, question->closable);
        room::set_shown(alram_ok, true);
    }
    // The confirm button's name stores which question is open; alram_win_ok reads it back to
    // choose the action.
    if (alram_ok) alram_ok->set_name(type);
    room::set_shown(alram_win, true);
    // The question stands over every window, the nickname window the login leaves open included.
    if (alram_win) alram_win->set_as_last_sibling();
}

// A dialog without its close button counts as blocking, since the player cannot dismiss it.
bool google::blocking_dialog_up() const { return room::shown(alram_win) && !room::shown(alram_close); }

void google::alram_win_ok(engine::GameObject& obj) {
    // A copy, because handling "load_first" can open the dialog again and rename this button.
    const std::string type = obj.name();
    if (type == "update") {
        // The dialog stays up after the store page opens, so the update question still stands when
        // the player returns.
        if (platform::has_services()) platform::services().url->open(platform::game_settings().store_page);
    } else if (type == "account" || type == "network" || type == "exit") {
        quit_game();
        room::set_shown(alram_win, false);
    } else if (type == "check") {
        quit_game();
    } else if (type == "load_first") {
        OnSavedGameDataRead();
        // Must follow OnSavedGameDataRead, which opens this dialog again when the save/load window
        // is not showing.
        room::set_shown(alram_win, false);
    } else if (type == "ad_dog" || type == "ad_cat") {
        room::set_shown(alram_win, false);
        logo::ad_type = type;
        Ads::rewarded();
    }
}

void google::alram_win_close() {
    // A dialog that hides its close button ignores this call.
    if (room::shown(alram_close)) room::set_shown(alram_win, false);
}

void google::close_ask_win() {
    // A player without a nickname is led back to the nickname window.
    if (std::string(logo::nickcname).empty()) room::set_shown(nickname_win, true);
    alram_win_close();
}
