/*
 * Answers the login's questions from the values passed in, without changing the profile; link_line
 * alone takes the language from in_language instead of a parameter.
 */
#include "account/LoginRules.h"

#include <cstdio>

#include "account/AnswerTexts.h"
#include "core/in_language.h"
#include "platform/backend/Result.h"

namespace login_rules {

Route route(const std::string& login_type) {
    if (login_type.empty()) return Route::login_window;
    if (login_type == "google") return Route::google;
    if (login_type == "apple") return Route::apple;
    return Route::guest;
}

bool update_required(const backend::Result& latest, const std::string& app_version) {
    // These starting values mean "no update", so a failed request answers false. Versions are
    // compared as texts for difference, not for order: with app "1.2.0", a latest "1.3.0" or
    // "1.1.0" of type "2" both answer true, and type "1" answers false.
    std::string version = app_version, type = "1";
    if (latest.is_success()) {
        version = answer_texts::member(latest.json, "version");
        type = answer_texts::member(latest.json, "type");
    }
    return version != app_version && type == "2";
}

std::string guest_id(const std::string& device, const engine::DateTime& now) {
    // Twelve digits and the closing zero fit in 16. March 5, 2024 at 09:07:02 gives
    // "240305090702", so two ids made on one device within the same second are equal.
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%02d%02d%02d%02d%02d%02d", now.year % 100, now.month, now.day,
                  now.hour, now.minute, now.second);
    return device + stamp;
}

LinkLine link_line(const std::string& login_type) {
    if (login_type == "apple")
        return {in_language("애플 연동중", "アップル連動中", "Apple Connected"), false};
    if (login_type == "google")
        return {in_language("구글 연동중", "グーグル連動中", "Google Connected"), false};
    if (login_type == "facebook")
        return {in_language("페이스북 연동중", "フェイスブック連動中", "Facebook Connected"), std::nullopt};
    return {in_language("연동 안 되 어있습니다.", "連動していません。", "not Connected"), true, true};
}

// From "google" to "apple" is true, from "google" to "google" false, and a guest's "uuid" has
// nothing to give up.
bool gives_up_earlier(const std::string& current_type, const std::string& type) {
    return (current_type == "google" || current_type == "apple") && current_type != type;
}

}  // namespace login_rules
