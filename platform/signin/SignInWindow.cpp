/*
 * Builds the window under one root object and attaches the component that holds the caller's
 * callback. Both buttons lead to answer(), which takes the callback out, destroys the window and
 * only then reports the name or the cancel. Emptying the callback is what limits the window to one
 * answer.
 */
#include "platform/signin/SignInWindow.h"

#include "platform/kit/WindowKit.h"

namespace platform {

namespace {

using engine::GameObject;
namespace palette = window_kit::palette;

constexpr int name_limit = 24;

struct Wording {
    std::string title;
    const char* prompt;
    const char* placeholder;
    const char* ok;
    const char* cancel;
};

// Languages are matched by their exact names, with English for the rest; a provider other than
// "apple" gets the Google title.
Wording wording_for(const std::string& provider, const std::string& language) {
    const bool apple = provider == "apple";
    if (language == "Korean")
        return {apple ? "애플 계정으로 로그인" : "구글 계정으로 로그인", "계정 이름을 입력해주세요.",
                "계정 이름", "확인", "취소"};
    if (language == "Japanese")
        return {apple ? "アップルアカウントでログイン" : "グーグルアカウントでログイン",
                "アカウント名を入力してください。", "アカウント名", "確認", "キャンセル"};
    return {apple ? "Sign in with Apple" : "Sign in with Google", "Type the account name to sign in with.",
            "Account name", "OK", "Cancel"};
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Without this return, a blank text would pass npos to substr, which throws. For "  Ann "
    // first is 2 and the last index 4, so 3 characters are kept.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void SignInWindow::show(engine::Engine& engine, const std::string& provider, const std::string& language,
                        std::function<void(std::optional<std::string>)> answered) {
    const Wording words = wording_for(provider, language);
    window_kit::WindowKit kit(engine);
    // Dims the scene and takes the taps meant for it until the player answers.
    GameObject& root = kit.screen(object_name, palette::veil);
    GameObject& panel = kit.paper("sign_in_panel", root, {0, 80}, {900, 760});
    kit.text("sign_in_title", panel, words.title, {0, 250}, {780, 90}, 50);
    kit.text("sign_in_prompt", panel, words.prompt, {0, 150}, {780, 70}, 34);
    auto& input = kit.field(name_field, panel, {0, 20}, {720, 120}, 42, words.placeholder);
    input.character_limit = name_limit;
    auto& ok = kit.button(ok_name, panel, words.ok, {180, -220}, {320, 120}, palette::mint);
    auto& cancel = kit.button(cancel_name, panel, words.cancel, {-180, -220}, {320, 120}, palette::butter);

    auto& window = root.add_component<SignInWindow>();
    window.answered_ = std::move(answered);
    ok.add_listener([&window, &input](GameObject&) {
        std::string name = trimmed(input.text());
        // A name of blanks alone leaves the window open for another try.
        if (!name.empty()) window.answer(std::move(name));
    });
    cancel.add_listener([&window](GameObject&) { window.answer(std::nullopt); });
}

void SignInWindow::answer(std::optional<std::string> account_name) {
    if (!answered_) return;  // a second tap before the window is gone
    auto answered = std::move(answered_);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly for the
    // check above to work.
    answered_ = nullptr;
    // From here on only locals are used, so the callback doesn't depend on this component still
    // existing.
    engine::destroy(game_object());
    answered(std::move(account_name));
}

}  // namespace platform
