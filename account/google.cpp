/*
 * Sets up the account component, picks the start path for the scene and pumps the backend each
 * frame. start goes to start_backend only while logo::scene is "logo"; later starts refresh labels
 * and the notice. sdk_started_ is static, so a new instance made by a later scene load goes on
 * polling the backend that is already running.
 */
#include "account/google.h"

#include "account/LoginRules.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "core/network.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "platform/backend/Backend.h"

namespace {

constexpr int not_connected_message = 46;

}  // namespace

void google::awake() {
    scrip = this;
    Account::scrip = this;
}

void google::on_destroy() {
    if (scrip == this) scrip = nullptr;
    // Each pointer is cleared only if it still refers to this object, so a successor that has
    // already registered keeps its place.
    if (Account::scrip == this) Account::scrip = nullptr;
}

void google::start() {
    if (uid_text)
        uid_text->text = in_language("UID : 로그인 실패", "UID : ログイン失敗", "UID : Login failed");
    if (nickname_input) nickname_input->character_limit = logo::language == "Korean" ? 8 : 12;
    // Without a network neither path is taken; the dialog opened here offers to quit.
    if (!network::check()) {
        alram_win_open("network");
        return;
    }
    if (std::string(logo::scene) != "logo") {
        connect_txt();
        show_nickname(logo::nickcname);
        Notice_get();
        return;
    }
    start_backend();
}

void google::update() {
    backend::Backend* running = backend::current();
    if (!running || !sdk_started_) return;
    running->client().poll();
    if (network::reachable()) Account::send_game_logs();
}

// Callers must handle null, which means no backend or no signed-in user.
backend::Client* google::signed_in_client() {
    backend::Backend* running = backend::current();
    if (!running || !running->client().is_signed_in()) return nullptr;
    return &running->client();
}

void google::show_nickname(const std::string& nickname) {
    for (engine::Text* label : nick_texts)
        if (label) label->text = nickname;
}

void google::connect_txt() {
    const login_rules::LinkLine line = login_rules::link_line(logo::login_type);
    // An unset link_button leaves the button as it is.
    if (line.link_button) room::set_shown(connect_btn, *line.link_button);
    if (line.tell_unlinked) room::show_message(not_connected_message);
    if (connect_text) connect_text->text = std::string(line.text);
}
