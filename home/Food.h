#pragma once
// Food: the bag window's use of its items. A drag that starts on a food slot pours it into the empty
// bowl at once; a treat is dragged onto a pet, which catches it; a potion or drink is used after a
// confirm popup that, with both pets owned, also asks for which pet (the double-experience potion serves
// both). The slots' refresh after a use belongs to the pools.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class Text;
}

class Food : public engine::Component {
public:
    static inline Food* current = nullptr;
    // Where the current drag out of the bag began, in world units; the pets put a caught treat back here.
    static inline engine::Vec3 first{};

    // Scene fields.
    std::array<engine::GameObject*, 3> btn{};  // the popup's OK, dog and cat buttons
    engine::GameObject* alram_ = nullptr;     // the confirm popup
    engine::Text* alram_text = nullptr;
    engine::GameObject* food_in = nullptr;     // the food stream over the bowl
    engine::GameObject* food_space = nullptr;  // the bowl's pouring point
    engine::AudioClip food_sound;
    engine::AudioClip drink_sound;
    engine::AudioClip btn_sound;
    engine::Sprite sp;
    int name = 0;
    engine::GameObject* temp_Img = nullptr;
    // The bag's slots.
    std::array<engine::GameObject*, 7> food_slots{};
    std::array<engine::GameObject*, 5> cash_slots{};

    void firstdrag(engine::GameObject& Img);
    void Ondrag(engine::GameObject& Img);
    void enddrag(engine::GameObject& Img);
    void use_btn(const std::string& pet);
    void close_btn();
    void alram_use_set();
    engine::Routine food_give(engine::GameObject& Img);
    engine::Routine button_ani(engine::GameObject& target);

    // Refreshes a slot after its count changed: through the pools where they are, else the whole bag
    // is shown again from the profile.
    void refresh_food_slot(int slot);
    void refresh_cash_slot(int slot);

    void awake() override;
    void start() override;
    void on_destroy() override;

private:
    void pour(engine::GameObject& slot);
    void use_double_experience();
    void use_drink(const std::string& kind);
    void open_popup(const std::string& kind);
    engine::RoutineHandle pulse_;
};
