#pragma once
// game_manager: the result frame every mini-game scene carries, and the one place a game pays its
// result into the profile. A game calls scrip->game_value once at game over and touches nothing else of
// the frame but its exit and restart.
//
// At its start the frame makes itself scrip, names itself the payer of rewarded videos (logo::ad_type
// "game", its payout registered in Ads::rewards), tells the room where the player comes from
// (logo::scene "game"), sets the time scale back to 1 (a restart from a paused game arrives with the
// time stopped) and puts the banner at the bottom while both banner flags read "false".
//
// game_value credits the coins, at most 1000 and never fewer than 0, with the coin achievement; gives
// both pets 0.01 energy (each capped at 1); counts both pets' "game" missions down through Missions;
// grants experience by the credited coins and at most one level below the top level; counts the result
// toward the interstitial (asked through Ads from the third result of a run on); and arms the rewarded
// offer on the panel's button: 25 rubies in 5 of 100 results of 200 coins or more, otherwise a coin
// multiplier of 2, 2.3, 2.5, 2.8 or 3 (30, 25, 20, 15, 10 %). The offer is paid once: its button's
// handler is added once per frame, and close_ad pays only an offer not paid yet.
//
// What a result writes (coins, the achievement, both energies, the missions, experience and level) is one
// transaction of the profile. A game calls game_value inside a transaction of its own that also writes its
// best score, so that a game killed at any moment keeps the whole result or none of it; a paid offer's
// coins and their achievement, and a ticket with what it pays, are one transaction each as well.
//
// The background rule: the frame notes its own moment of going to the background and quits the game
// when the player comes back ten or more minutes later. It leaves logo::last_time as the chooser
// stamped it, so the room ages the pets by the whole time spent in the game.
#include <functional>
#include <optional>
#include <string>

#include "core/AwayRule.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class game_manager : public engine::Component {
  public:
    static inline game_manager* scrip = nullptr;
    // The panel's coin label of the last result, its count-up's tick, and the coins shown: those credited
    // by the last result, then those counted up so far.
    static inline engine::Text* coin_text = nullptr;
    static inline std::optional<engine::AudioClip> coin_sound;
    static inline float coin = 0;

    // The most coins one result credits.
    static constexpr int coin_cap = 1000;

    // The ad-skip window, with its buttons "use_ad_skip", "show_ad" and "close_ad_skip".
    engine::GameObject* ad_skip_win = nullptr;
    // Where the 25-ruby effect rises (the object "coin_plus").
    engine::GameObject* coin_plus = nullptr;
    // The current offer: 25 rubies, or the coin multiplier; its button; whether it was paid.
    bool video_cash = false;
    float rand_coin = 2;
    engine::Button* temp = nullptr;
    bool offer_paid = false;
    AwayRule away;

    // The result of one game: `num` the coins after the level bonus, `coin_txt` the panel's coin label,
    // `btn` the offer button (its child 1 holds the offer text), `sound` the count-up's tick (none for
    // a silent count-up). `game` and `update` (a new best score) are for the record.
    void game_value(const std::string& game, int num, engine::Text& coin_txt, engine::Button& btn,
                    std::optional<engine::AudioClip> sound, bool update);

    // The offer button: the skip setting pays at once, owned tickets open the ad-skip window, else a
    // rewarded video when online.
    void video_on();
    // The ad-skip window's buttons.
    void show_ad();
    void use_ad_skip();
    void close_ad_skip();
    // Pays the offer, once: the coin count-up, or 25 rubies.
    void close_ad();

    // Back to the home room through the loader.
    static void exit_to_room();
    // The game's own scene again, after `wait` seconds of game time; for a game that starts a new round
    // in place, its restart_in_place at once.
    void restart(float wait = 0.5f);
    // A game whose menu is part of its scene (the ice cup) starts a new round in it: its own start.
    std::function<void()> restart_in_place;

    void start() override;
    void on_destroy() override;
    void on_application_pause(bool paused) override;

    // The rules of one result, for a given draw: the offer a draw of 0 to 99 (`ruby_draw`, then
    // `multiplier_draw`) makes; the experience the credited coins earn; the multiplier's text.
    static bool ruby_offer(int num, int ruby_draw) { return num >= 200 && ruby_draw <= 4; }
    static float multiplier(int multiplier_draw);
    static int experience_gain(int credited, int exp_num);
    // The offer reads in black on its button: "watch ad\nand get\nx2.3 coin", "광고보고\n루비 25개 얻기".
    static std::string offer_text(bool ruby, float multiplier, const std::string& language);

  private:
    // What one result writes to the profile, for `credited` coins.
    void pay(int credited);
    engine::Routine coin_ani();
    engine::Routine load_own_scene(float wait);
};
