#pragma once
// card_game: the card match, the controller of scene "card_game". Cards are dealt face down in pairs of
// one picture; the player turns two at a time. A time bar drains all the while: a found pair fills it by
// 0.05 and scores 10, a wrong pair empties it by 0.05 and shakes it, and an empty bar ends the game.
// Clearing a deal starts the next level (more cards, then a faster bar); the bar is full only at the
// scene's start and carries over from deal to deal.
//
// The board holds thirty cards named "0" to "29"; each level lays out the first of them in its spread
// and hides the rest. A card is a button that calls click_btn with itself while it takes taps: not
// while a deal runs, nor while it is face up or turning. After game over no tap counts, so nothing pays
// twice; the score is paid once through the result frame, the best score ("Game_card") replaced only
// by a strictly higher one.
//
// card_game.cpp: set-up, taps, the bar and game over; card_game_cards.cpp: the deal and the turns.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"
#include "minigames/card_match/card_deal.h"
#include "minigames/frame/ResultPanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// Where the cards of one layout lie and how large they are drawn.
struct CardSpread {
    float scale = 1;
    std::vector<engine::Vec2> places;
};

class card_game : public engine::Component {
  public:
    // Windows and texts.
    engine::GameObject* help_win = nullptr;
    engine::GameObject* pause_win = nullptr;
    engine::Text* score_txt = nullptr;
    engine::Text* coin_txt = nullptr;  // the preview while playing
    engine::Text* coin_plus_text = nullptr;
    // The result frame's game-over panel: its window, score, paid coins and offer button.
    minigame_frame::ResultPanel result;

    // The time bar: its fill is the time left; its group shakes on a wrong pair.
    engine::Image* time_fill = nullptr;
    engine::GameObject* timer_g = nullptr;

    engine::Sprite back_card;
    std::array<engine::Sprite, 2> turn_card;
    std::vector<engine::Sprite> front_card;  // one face a pair

    // The thirty cards and the five layouts they are spread in (levels 4 to 9 share the last).
    std::array<engine::Image*, card_most_cards> cards{};
    std::array<CardSpread, 5> card_group;

    CardLayout temp_card{};
    int temp_card_1 = -1;
    int temp_card_2 = -1;
    int check_num = 0;
    int level = 0;
    int score = 0;

    engine::AudioClip bibi, dingdong, click, btn_sound, bgm, turn_sound, coin_sound;

    void start() override;

    void click_btn(engine::GameObject& obj);
    void help_click(engine::GameObject& btn);
    void Pause_btn();
    void Play_btn();
    void NewGameButtonHandler();
    void ExitGameButtonHandler();

    // The card image at `num` of the board.
    engine::Image& Card_setting(int num) const { return *cards[num]; }
    bool over() const { return over_; }

  private:
    const CardLevel& current() const { return card_levels[level]; }
    void lay_out_level();
    void set_fill(float fill);
    void pair_found();
    void pair_missed(int first, int second);
    void take_taps(int num, bool taking);
    void show(int num, const engine::Sprite& sprite);
    void game_over();

    engine::Routine deal();
    engine::Routine show_while_dealing(int num);
    engine::Routine bar();
    engine::Routine turn_up(int num);
    engine::Routine turn_back(int first, int second);
    engine::Routine shake();

    bool over_ = false;
};
