#include "platform/consent/ConsentForm.h"

#include "engine/sprite/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {

using engine::Color;
using engine::GameObject;

struct Wording {
    const char* question;
    const char* accept;
    const char* decline;
};

Wording wording_for(const std::string& language) {
    if (language == "Korean") {
        return {"Fenlowe는 광고로 무료로 운영됩니다.\n맞춤 광고를 위해 데이터를 사용해도 될까요?", "동의",
                "거부"};
    }
    if (language == "Japanese") {
        return {
            "Fenloweは広告によって無料で提供されています。\nあなたに合った広告のためにデータを使ってもよいで"
            "すか？",
            "同意する", "同意しない"};
    }
    if (language == "Thai") {
        return {"Fenlowe เล่นได้ฟรีด้วยโฆษณา\nเราขอใช้ข้อมูลของคุณเพื่อแสดงโฆษณาที่เหมาะกับคุณได้ไหม", "ยอมรับ", "ไม่ยอมรับ"};
    }
    return {"Fenlowe is kept free by ads.\nMay we use your data to show ads that suit you?", "Accept",
            "Decline"};
}

// The house's look: warm-brown ink on cream, round outlined panels and buttons.
constexpr Color ink{0.36f, 0.24f, 0.2f, 1};
constexpr Color cream{1.0f, 0.98f, 0.94f, 1};
constexpr int round_frame_border = 36;

void round_frame(engine::Image& image) {
    image.frame = engine::SpriteLibrary::current().sprite("ui", "round_button");
    image.frame_border = round_frame_border;
}

GameObject& add_text(engine::Engine& engine, GameObject& parent, const char* name, const char* text,
                     engine::Vec2 size, int font_size) {
    GameObject& object = engine.create_object(name, &parent);
    object.set_size(size);
    object.add_component<engine::Text>(text, font_size).color = ink;
    return object;
}

engine::Button& add_button(engine::Engine& engine, GameObject& parent, const char* name, const char* label,
                           float x, Color color) {
    GameObject& object = engine.create_object(name, &parent);
    object.set_size({360, 150});
    object.set_local_position({x, -280});
    round_frame(object.add_component<engine::Image>());
    object.get_component<engine::Image>()->color = color;
    add_text(engine, object, (std::string(name) + "_label").c_str(), label, {320, 130}, 52);
    return object.add_component<engine::Button>();
}

}  // namespace

void ConsentForm::show(engine::Engine& engine, const std::string& language,
                       std::function<void(bool accepted)> answered) {
    Wording words = wording_for(language);
    GameObject& root = engine.create_object(object_name);
    engine.dont_destroy_on_load(root);
    root.set_size({1080, 1920});
    // The question comes before the game: it covers the screen whole and takes the taps meant for the
    // game until the player answers, so nothing of the game shows through half-dimmed.
    root.add_component<engine::Image>().color = Color{0.84f, 0.94f, 0.89f, 1};

    GameObject& panel = engine.create_object("consent_panel", &root);
    panel.set_size({940, 860});
    engine::Image& card = panel.add_component<engine::Image>();
    round_frame(card);
    card.color = cream;
    add_text(engine, panel, "consent_text", words.question, {840, 480}, 50).set_local_position({0, 120});
    auto& accept = add_button(engine, panel, accept_name, words.accept, 200, Color{0.8f, 0.94f, 0.86f, 1});
    auto& decline = add_button(engine, panel, decline_name, words.decline, -200, Color{1.0f, 0.93f, 0.7f, 1});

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
