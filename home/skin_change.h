#pragma once
// skin_change: the skin window, where a pet draws a new skin and grade from level 2 on. A coin draw
// (40000 coins, 30000 as a re-draw, or one video a pet and a day) gives grade 100 or 300 and a common
// skin; a ruby draw (400 rubies, 300 as a re-draw, or a ticket) gives grade 100, 300 or 1000 and a
// common or rare skin, and offers to keep a grade it lowered, for rubies. A draw is decided and stored
// the moment it is paid; the capsule animation only shows it.
#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"
#include "pets/PetKind.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class skin_change : public engine::Component {
public:
    static inline skin_change* scrip = nullptr;

    // Scene fields.
    engine::Text* dog_video_txt = nullptr;
    engine::Text* cat_video_txt = nullptr;
    engine::GameObject* dog_lock = nullptr;
    engine::GameObject* cat_lock = nullptr;
    engine::Image* grade_cat = nullptr;
    engine::Image* grade_dog = nullptr;
    engine::Image* win_dog_skin = nullptr;
    engine::Image* win_cat_skin = nullptr;
    engine::Text* alram_grade_txt = nullptr;
    engine::Image* alram_grade_img = nullptr;
    engine::GameObject* grade_alram = nullptr;  // the keep-grade offer
    engine::Image* cat_profile_img = nullptr;
    engine::Image* dog_profile_img = nullptr;
    std::array<engine::GameObject*, 2> sale_buy_btn{};  // 0 ruby re-draw, 1 coin re-draw
    engine::Text* ticket_num = nullptr;
    engine::Text* ticket_num_cat = nullptr;
    engine::Image* grade = nullptr;  // the badge in the capsule window
    std::array<engine::Sprite, 3> grade_sp;
    std::array<engine::GameObject*, 2> buy_btn{};  // 0 the pay buttons, 1 the ticket buttons
    engine::GameObject* skin_cash_alram = nullptr;  // the skin window
    engine::Image* pet = nullptr;  // the revealed pet in the capsule window
    engine::Image* lid = nullptr;
    engine::Image* shine = nullptr;
    engine::GameObject* end_win = nullptr;
    std::array<engine::Sprite, 11> shine_effect;
    std::array<engine::Sprite, 6> lid_effect;
    engine::GameObject* help = nullptr;
    engine::GameObject* effect_win = nullptr;  // the capsule window
    engine::AudioClip btn_sound, runu_use_sound, effect_sound, end_effect_sound;
    std::string pet_name;  // the pet of the last draw: "cat", otherwise the dog
    int temp_grade = 0;    // its grade before a ruby draw; 0 after a coin draw

    void coin_btn(const std::string& pet);
    void ruby_btn(const std::string& pet);
    void ticket_btn(const std::string& pet);
    void ad_btn(const std::string& pet);
    void sale_coin_btn();
    void sale_ruby_btn();
    void alram_ok(engine::Text& txt);
    void hlep_btn();
    void close_btn(const std::string& name);
    void open_win();
    // The reward of the video draw.
    void ad_skin();

    engine::Routine effect(std::string pay);
    void set_skin_rand(const std::string& pay);

    void start() override;
    void on_destroy() override;

private:
    bool level_reached() const;
    void show_capsule(const std::string& pay);
    void refresh_counters();
    void refresh_badges();
    void refresh_profiles();
    PetKind drawn() const { return pet_name == "cat" ? PetKind::cat : PetKind::dog; }
    engine::Sprite sit_frame() const;
};
