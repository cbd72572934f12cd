#pragma once
// UI: the home room's display. When the room is set up it restores the level display and the lists of
// the profile; when it starts it replays the time the player was away (OfflineCatchUp) and wakes the
// pets' decision loops. Every frame it shows the counters and the eight need bars. It runs the help
// pages, the second pet's adoption window, the pickup of poos, the review panel, the fonts by language,
// and the quit: after ten minutes or more in the background it quits at once.
#include <array>
#include <string>

#include "core/AwayRule.h"
#include "core/WornItems.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UI : public engine::Component, public WornItems {
  public:
    static inline UI* scrip = nullptr;

    // Scene fields.
    engine::Text* ad_skip_txt = nullptr;
    engine::Text* ad_skip_txt_shop = nullptr;
    engine::GameObject* review = nullptr;
    std::array<engine::Sprite, 5> sp;  // reward icons; 0 the ruby
    engine::Text* adopt_txt = nullptr;
    engine::RoutineHandle btn_ani;
    engine::Text* page = nullptr;
    engine::GameObject* help_win = nullptr;
    engine::GameObject* help_choice_win = nullptr;
    engine::GameObject* help_choice_win_close = nullptr;
    std::array<engine::GameObject*, 15> help_obj{};
    size_t help_pages = 15;  // how many of help_obj the scene fills
    engine::Text* coin_plus_txt = nullptr;
    engine::Image* heart = nullptr;
    engine::Text* heart_txt = nullptr;
    engine::GameObject* adopt_win = nullptr;
    engine::Text* name = nullptr;
    engine::Text* cat_name = nullptr;
    engine::Text* coin_txt = nullptr;
    engine::Text* coin_txt_shop = nullptr;
    engine::Text* logo_txt = nullptr;
    engine::Text* logo_txt_shop = nullptr;
    engine::Image* food_img = nullptr;
    engine::Image* hungry_fill = nullptr;
    engine::Image* energy_fill = nullptr;
    engine::Image* feel_fill = nullptr;
    engine::Image* dirty_fill = nullptr;
    engine::Image* cat_hungry_fill = nullptr;
    engine::Image* cat_energy_fill = nullptr;
    engine::Image* cat_feel_fill = nullptr;
    engine::Image* cat_dirty_fill = nullptr;
    engine::GameObject* Obj = nullptr;  // the coin effect taken last
    engine::AudioClip btn;
    int temp_help = 0;
    int num = 0;
    std::string basic_font = "basic";
    std::string japan_font = "japanese";
    // Ten whole minutes in the background quit the game.
    AwayRule away;

    // Button handlers.
    void help(engine::GameObject& obj);
    void help_choice(engine::GameObject& obj);
    void click_adopt(const std::string& pet);
    void _adopt(const std::string& pay);
    void close();
    void click_poo_(engine::GameObject& obj);
    void cat_click_poo(engine::GameObject& obj);
    void review_go();
    void review_out();
    void instagram();
    void save_exit();
    // Quits the game: the backend's send queue first, then the app.
    void exit();

    // The fonts of every text of the scene by language.
    void change_txt();
    engine::Routine button_ani(engine::GameObject& btn);

    // The level display: level text (or "MAX"), experience bar and coin-bonus label.
    void show_level();

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    void on_application_pause(bool paused) override;

  private:
    void click() const;
    void pulse(engine::GameObject* btn);
    void start_pet(bool is_cat);
    void pick_up_poo(engine::GameObject& obj, bool is_cat);
    void show_help_page(int index);
};
