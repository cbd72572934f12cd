#pragma once
// mission: the missions window of the home room. When the room starts it draws each adopted pet's
// mission of the day (once per server day, dated with the game clock of the start) and keeps one line
// per pet: the task with its count and a watch-video button while it is open, the reward button and
// message 20 once its count is 0, the completion text once the reward is taken. The pets, the walk, the
// mini-games and the shop count the missions down through the Missions seam, which this component fills
// as mission_scrip while the room lives; the reward itself is the room's (menu::mission_click). Its
// achievements page lists the catalog's achievements, each claimable once its counter reaches the goal
// of its level.
#include <array>
#include <string>

#include "account/AchievementRules.h"
#include "core/ProfileValue.h"
#include "core/catalog_counts.h"
#include "core/seams/Missions.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class mission : public engine::Component, public Missions {
  public:
    // Game-clock text of the moment each pet's mission was drawn; "" before the first draw.
    static inline ProfileText dog_mission_date{"Dog_mission_date"};
    static inline ProfileText cat_mission_date{"Cat_mission_date"};

    // One pet's line: its text, the reward button (shown at count 0) and the watch-video button (shown
    // while the mission is open).
    struct PetLine {
        engine::Text* text = nullptr;
        engine::GameObject* get = nullptr;
        engine::GameObject* video = nullptr;
    };
    PetLine dog_line;
    PetLine cat_line;

    // The window's two pages and their tabs, each tab with its unselected (0) and selected (1) sprite.
    engine::GameObject* mission_page = nullptr;
    engine::GameObject* achievement_page = nullptr;
    engine::Image* mission_tab = nullptr;
    engine::Image* achievement_tab = nullptr;
    std::array<engine::Sprite, 2> mission_tab_sp{};
    std::array<engine::Sprite, 2> achievement_tab_sp{};
    // The achievements page: each achievement's row, and its current level's goal and reward.
    struct AchievementRow {
        engine::Text* title = nullptr;
        engine::Text* goal = nullptr;
        engine::Text* reward = nullptr;
        engine::GameObject* complete = nullptr;
    };
    std::array<AchievementRow, catalog::achievement_num> achievement_rows{};
    std::array<achievement_rules::Step, catalog::achievement_num> achievement_steps{};
    // Reward icons: 0 ruby, 1 experience, 2 skin ticket, 3 coin.
    std::array<engine::Sprite, 4> UI_sp{};
    engine::AudioClip click_sound;

    // The game clock when the room started; every draw of this room is dated with it.
    std::string temp_Date;

    // Draws the mission of "dog" (any other name: the cat) and shows it.
    void mission_setting(const std::string& name);
    // Refreshes the line of "dog" (any other name: the cat); a count of 0 turns the kind into "success".
    void mission_text(const std::string& name) override;
    // The tabs: "mission_tab" shows the daily missions, the other the achievements.
    void btn_mission(engine::GameObject& obj);
    // A watch-video button: the shop's video offer that finishes that pet's mission.
    void watch_video(const std::string& name);

    // Computes every achievement's goal and reward for its level and fills its row.
    void achievement_lv_set();
    // Refills the rows from the goals and rewards computed last.
    void achievement_set() override;
    // The claim button of row `num`: pays the level's reward and moves to the next level.
    void achievement_btn(int num);
    engine::Sprite coin_icon() const override { return UI_sp[3]; }

    void start() override;
    void on_destroy() override;

  private:
    void start_pet(const std::string& name);
    void show_page(bool missions);
};
