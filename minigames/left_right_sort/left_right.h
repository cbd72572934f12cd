#pragma once
// left_right: the left/right sort of scene "left_right". Seven pets sit in a queue from the back of the
// screen to the front, and a legend at the two sides shows which kinds belong on the left and which on
// the right. The left and right buttons (or the arrow keys) send the front pet to its side: a right
// answer scores, gives a little time back and moves the queue one place forward, each pet growing as it
// comes nearer; the pet sent away leaves sideways and comes back at the back as a new pet. A wrong
// answer shakes the play area and costs a tenth of the bar. The bar drains faster at higher levels, and
// every level reached shows one more kind in the legend. When a bar step finds it empty the game is
// over: every sequence stops, a strictly higher score becomes the best ("Game_left_right"), and a coin
// for every 7 points is paid once through the result frame.
//
// The queue objects are "pet_0" to "pet_6"; `pet` names them by their place, 0 the front, and 7 the one
// that is leaving. Each sits in a slot anchor "pet_prant_0" (front) to "pet_prant_6" (back) and carries
// its side, "left" or "right", as its tag.
#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "minigames/left_right_sort/sort_round.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class left_right : public engine::Component {
  public:
    std::array<engine::Button*, 2> btn{};
    engine::GameObject* win = nullptr;
    std::array<engine::GameObject*, 8> pet{};
    std::array<engine::GameObject*, 7> pet_prant{};
    std::array<engine::Image*, 3> pet_left{}, pet_right{};
    engine::Text* coin_plus_text = nullptr;
    engine::GameObject* gameover = nullptr;
    engine::Image* time_fill = nullptr;
    engine::Text* score_txt = nullptr;
    engine::Text* over_score_txt = nullptr;
    engine::Text* coin_txt = nullptr;
    engine::Button* video_btn = nullptr;
    engine::AudioClip btn_sound, buzz_sound, gameover_sound, coin_sound, go_sound, bgm, level_up;

    void left_btn() { sort_press("left"); }
    void right_btn() { sort_press("right"); }

    int score() const { return round_.score(); }
    int level() const { return round_.level(); }
    bool over() const { return over_; }
    // The six kinds as dealt: the first three go left, the last three right.
    const std::array<int, 6>& direction() const { return direction_; }

    void awake() override;
    void start() override;
    void update() override;

  private:
    void sort_press(const std::string& side);
    void give_kind(engine::GameObject& obj, int n);
    void back_to_queue();
    void game_over();
    engine::Image& image(engine::GameObject& obj);
    engine::Routine timer();
    engine::Routine basic_ani(engine::Image& image, int kind);
    engine::Routine effect_ani(engine::GameObject& obj, bool to_left);
    engine::Routine buzz_ani();
    engine::Routine up_ani(engine::Image& legend);

    left_right_sort::SortRound round_;
    std::array<int, 6> direction_{};
    std::array<engine::RoutineHandle, 7> pet_ani{};
    engine::RoutineHandle effect_corou;
    int num_pet = 0;
    std::array<engine::Vec3, 7> obj_trans{};
    bool over_ = false;
};
