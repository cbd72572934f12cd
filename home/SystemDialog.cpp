/*
 * Shows a question and carries out the answer, with the OK button's object name as the memory
 * between the two. open writes the type into that name and ok_btn reads it back, so nothing else
 * may rename the button while the dialog is up.
 */
#include "home/SystemDialog.h"

#include "core/in_language.h"
#include "core/logo.h"
#include "core/seams/Account.h"
#include "core/seams/Ads.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "home/UI.h"

namespace {

std::string question(const std::string& type) {
    if (type == "exit") {
        return std::string(in_language("정말 종료 \n 하시겠습니까 ?? ", "本当に終了しますか？",
                                       "Are you sure to\nexit the game?"));
    }
    if (type == "ad_dog" || type == "ad_cat") {
        return std::string(in_language("광고보고 운동회를 하시겠습니까?", "広告報告運動会を行いますか？",
                                       "Would you like to watch an advertisement and have a sports day?"));
    }
    // Empty text marks an unknown type, and open then leaves the dialog untouched.
    return "";
}

}  // namespace

// With neither an account nor a live dialog the question is dropped.
void SystemDialog::ask(const std::string& type) {
    if (Account::scrip) {
        Account::open_dialog(type);
    } else if (current) {
        current->open(type);
    }
}

void SystemDialog::awake() { current = this; }

void SystemDialog::on_destroy() {
    // A newer dialog may have taken current already, and it must stay registered.
    if (current == this) current = nullptr;
}

void SystemDialog::open(const std::string& type) {
    std::string text = question(type);
    if (text.empty()) return;
    if (alram_text) alram_text->text = text;
    room::set_shown(alram_win, true);
    room::set_shown(close, true);
    if (ok) {
        ok->set_active(true);
        ok->set_name(type);
    }
}

void SystemDialog::ok_btn() {
    std::string type = ok ? ok->name() : "";
    room::set_shown(alram_win, false);
    if (type == "exit") {
        if (UI::scrip) UI::scrip->exit();
    } else if (type == "ad_dog" || type == "ad_cat") {
        // The type is stored before the ad is requested, so it is already in place when the ad
        // runs.
        logo::ad_type = type;
        Ads::rewarded();
    }
}

void SystemDialog::close_btn() { room::set_shown(alram_win, false); }
