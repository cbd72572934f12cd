#pragma once
// daily_check: the ten-stamp attendance card of the home room. Once per server day the player stamps the
// next field and gets its prize; the ad button pays it twice after a rewarded video (ad_type
// "ad_check"). After the tenth stamp the next check-in starts a new card. The login opens the card when
// it is due, through google::open_attendance_card, which this component fills while it lives.
#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class GameObject;
}

class daily_check : public engine::Component {
  public:
    static inline daily_check* scrip = nullptr;

    engine::GameObject* check_win = nullptr;
    engine::GameObject* check_button = nullptr;
    engine::GameObject* ad_button = nullptr;
    // The stamp mark of each field.
    std::array<engine::GameObject*, 10> check{};
    // Reward icons: 0 coin, 1 double experience, 2 food, 3 treat, 4 heart potion, 5 energy drink, 6 ruby.
    std::array<engine::Sprite, 7> sp{};
    engine::AudioClip stamp_sound;
    engine::AudioClip click_sound;

    void check_open_btn();
    void check_close_btn();
    void check_btn();
    void ad_check();
    // Grants the current field, once (amount 1) or twice (2, after the video).
    void check_daliy(int amount);

    void awake() override;
    void start() override;
    void on_destroy() override;

  private:
    engine::Routine stemp_ani(int num, int amount);
    bool due() const;
    void show_buttons(bool shown);
};
