#include "platform/signin/SignInWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {

using engine::Color;
using engine::GameObject;

// The game's own soft colours, so the window reads as part of the room it opens over.
constexpr Color veil{0, 0, 0, 0.45f};
constexpr Color cream{1.0f, 0.98f, 0.94f, 1};
constexpr Color butter{1.0f, 0.93f, 0.7f, 1};
constexpr Color white{1, 1, 1, 1};
constexpr Color ink{0.36f, 0.24f, 0.2f, 1};
constexpr int name_limit = 24;

struct Wording {
    std::string title;
    const char* prompt;
    const char* placeholder;
    const char* ok;
    const char* cancel;
};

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

engine::Text& add_text(engine::Engine& engine, GameObject& parent, const std::string& name,
                       const std::string& text, engine::Vec2 at, engine::Vec2 size, int font_size) {
    GameObject& object = engine.create_object(name, &parent);
    object.set_size(size);
    object.set_local_position(at);
    auto& label = object.add_component<engine::Text>(text, font_size);
    label.color = ink;
    return label;
}

GameObject& add_panel(engine::Engine& engine, GameObject& parent, const char* name, engine::Vec2 at,
                      engine::Vec2 size, Color colour) {
    GameObject& object = engine.create_object(name, &parent);
    object.set_size(size);
    object.set_local_position(at);
    object.add_component<engine::Image>().color = colour;
    return object;
}

engine::Button& add_button(engine::Engine& engine, GameObject& parent, const char* name, const char* label,
                           float x) {
    GameObject& object = add_panel(engine, parent, name, {x, -230}, {340, 120}, butter);
    add_text(engine, object, std::string(name) + "_label", label, {0, 0}, {320, 110}, 44);
    return object.add_component<engine::Button>();
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void SignInWindow::show(engine::Engine& engine, const std::string& provider, const std::string& language,
                        std::function<void(std::optional<std::string>)> answered) {
    const Wording words = wording_for(provider, language);
    GameObject& root = engine.create_object(object_name);
    root.set_size({1080, 1920});
    // Dims the scene and takes the taps meant for it until the player answers.
    root.add_component<engine::Image>().color = veil;

    GameObject& panel = add_panel(engine, root, "sign_in_panel", {0, 80}, {900, 760}, cream);
    add_text(engine, panel, "sign_in_title", words.title, {0, 270}, {820, 90}, 50);
    add_text(engine, panel, "sign_in_prompt", words.prompt, {0, 160}, {820, 70}, 34);
    GameObject& field = add_panel(engine, panel, name_field, {0, 20}, {720, 120}, white);
    auto& input = field.add_component<engine::InputField>();
    input.character_limit = name_limit;
    input.text_component = &add_text(engine, field, "sign_in_name_text", "", {0, 0}, {680, 100}, 42);
    input.placeholder =
        &add_text(engine, field, "sign_in_name_hint", words.placeholder, {0, 0}, {680, 100}, 42);
    input.placeholder->color = Color{ink.r, ink.g, ink.b, 0.4f};
    auto& ok = add_button(engine, panel, ok_name, words.ok, 200);
    auto& cancel = add_button(engine, panel, cancel_name, words.cancel, -200);

    auto& window = root.add_component<SignInWindow>();
    window.answered_ = std::move(answered);
    ok.add_listener([&window, &input](GameObject&) {
        std::string name = trimmed(input.text());
        if (!name.empty()) window.answer(std::move(name));
    });
    cancel.add_listener([&window](GameObject&) { window.answer(std::nullopt); });
}

void SignInWindow::answer(std::optional<std::string> account_name) {
    if (!answered_) return;  // a second tap before the window is gone
    auto answered = std::move(answered_);
    answered_ = nullptr;
    engine::destroy(game_object());
    answered(std::move(account_name));
}

}  // namespace platform
