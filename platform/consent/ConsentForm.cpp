#include "platform/consent/ConsentForm.h"

#include "platform/kit/WindowKit.h"

namespace platform {

namespace {

using engine::GameObject;
namespace palette = window_kit::palette;

struct Wording {
    const char* question;
    const char* accept;
    const char* decline;
};

Wording wording_for(const std::string& language) {
    if (language == "Korean") {
        return {"펜로우는 광고로 무료로 운영됩니다.\n맞춤 광고를 위해 데이터를 사용해도 될까요?", "동의",
                "거부"};
    }
    if (language == "Japanese") {
        return {
            "フェンロウは広告によって無料で提供されています。\nあなたに合った広告のためにデータを使ってもよい"
            "で"
            "すか？",
            "同意する", "同意しない"};
    }
    if (language == "Thai") {
        return {"Fenlowe เล่นได้ฟรีด้วยโฆษณา\nเราขอใช้ข้อมูลของคุณเพื่อแสดงโฆษณาที่เหมาะกับคุณได้ไหม", "ยอมรับ", "ไม่ยอมรับ"};
    }
    return {"Fenlowe is kept free by ads.\nMay we use your data to show ads that suit you?", "Accept",
            "Decline"};
}

}  // namespace

void ConsentForm::show(engine::Engine& engine, const std::string& language,
                       std::function<void(bool accepted)> answered) {
    Wording words = wording_for(language);
    window_kit::WindowKit kit(engine);
    // The question comes before the game: it covers the screen whole and takes the taps meant for the
    // game until the player answers, so nothing of the game shows through half-dimmed.
    GameObject& root = kit.screen(object_name, palette::meadow);
    engine.dont_destroy_on_load(root);
    GameObject& panel = kit.paper("consent_panel", root, {0, 0}, {940, 860});
    kit.text("consent_text", panel, words.question, {0, 120}, {820, 480}, 50);
    auto& accept = kit.button(accept_name, panel, words.accept, {200, -280}, {360, 150}, palette::mint, 52);
    auto& decline =
        kit.button(decline_name, panel, words.decline, {-200, -280}, {360, 150}, palette::butter, 52);

    auto& form = root.add_component<ConsentForm>();
    form.answered_ = std::move(answered);
    accept.add_listener([&form](GameObject&) { form.answer(true); });
    decline.add_listener([&form](GameObject&) { form.answer(false); });
}

void ConsentForm::answer(bool accepted) {
    if (!answered_) return;  // a second tap before the form is gone
    auto answered = std::move(answered_);
    answered_ = nullptr;
    engine::destroy(game_object());
    answered(accepted);
}

}  // namespace platform
