#pragma once
// buy_effect: the reward popup of a scene. Every feature that pays something shows what was paid here:
// an icon and a text per reward, each reward in a slot of its own, at most five on screen. A reward that
// finds all five slots in use is paid by its caller all the same; only its display is dropped. Every
// reward shown writes one engine-log line "reward" followed by its texts.
//
//     if (buy_effect::current) buy_effect::current->effect_start(coin_icon, "1500Coin", "coin", 1500);
//
// A slot opened with a bonus carries an ad button: pressing it hides that slot and asks for a rewarded
// ad that pays that slot's bonus, once. Each slot keeps its own bonus, so a later popup never changes
// what an earlier one's button pays.
//
// A slot closes 1 s after its close control is pressed. One close is pending at a time, and nothing
// closes while the title object shows.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class buy_effect : public engine::Component {
  public:
    static constexpr int slot_count = 5;

    // The live popup: the most recently created one of the running scene, none between scenes.
    static inline buy_effect* current = nullptr;

    // Slot k is entry k of each array.
    std::array<engine::GameObject*, slot_count> ad_btn{};
    std::array<engine::Text*, slot_count> title_txt{};
    std::array<engine::Text*, slot_count> name_txt{};
    std::array<engine::GameObject*, slot_count> effect_group{};
    std::array<engine::Image*, slot_count> buy_obj{};
    // While shown, no slot can be closed.
    engine::GameObject* title = nullptr;
    // The popup's own paper behind its slots, shown around those shown, so that the slots read as one
    // popup over whatever window lies under them.
    engine::GameObject* frame = nullptr;
    engine::AudioClip effect_sound;
    engine::RoutineHandle ani_close;

    // A plain reward.
    void effect_start(const engine::Sprite& sp, const std::string& text);
    // A reward with the ad button; type and num are the kind and amount of the bonus the ad pays.
    void effect_start(const engine::Sprite& sp, const std::string& text, const std::string& type, int num);
    // A reward with a title line.
    void effect_start(const std::string& title_text, const engine::Sprite& sp, const std::string& text);
    // A package item: the icon at its own scale instead of doubled.
    void effect_start_pack(const engine::Sprite& sp, const std::string& text);

    // The ad button of slot `slot`.
    void video_btn(int slot);
    // The close control of a slot; obj is the slot's object.
    void close(engine::GameObject& obj);
    engine::Routine close_ani(engine::GameObject& obj);

    void awake() override;
    void on_destroy() override;

  private:
    struct Bonus {
        std::string kind;
        int amount = 0;
    };
    struct Look {
        std::optional<std::string> title_text;
        std::optional<Bonus> bonus;
        float icon_scale = 2;
    };
    void open_slot(const engine::Sprite& sp, const std::string& text, Look look);
    void fit_frame();
    int slot_of(const engine::GameObject& obj) const;

    std::array<std::optional<Bonus>, slot_count> bonus_;
};
