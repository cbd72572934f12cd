// The deal and the turns of the cards: fixed frames after fixed waits, so a turn takes as many frames
// on every run.
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/routine/StepRun.h"
#include "engine/ui/Image.h"
#include "minigames/card_match/card_game.h"

namespace {

constexpr double turn_frame_seconds = 0.025;
constexpr double face_shown_while_dealing = 0.35;
// A card's showing lasts 4 * 0.025 + 0.35 = 0.45 seconds, so with 0.2 between starts up to three
// cards turn at once.
constexpr double between_dealt_cards = 0.2;
// Comes on top of the last card's 0.2: taps open about 0.7 seconds after that card started, past
// its 0.45, when the backs are showing again.
constexpr double before_taps = 0.5;
constexpr double wrong_pair_shown = 0.3;

}  // namespace

engine::Routine card_game::deal() {
    check_num = 0;
    temp_card.fill(-1);
    for (int num = 0; num < card_most_cards; ++num) take_taps(num, false);
    temp_card = deal_pictures(current(), engine::game_random());
    for (int num = 0; num < current().cards; ++num) {
        start_routine(show_while_dealing(num));
        co_await engine::seconds(between_dealt_cards);
    }
    // The bar starts only after the last card's wait, so no time is lost during the deal, about 12
    // * 0.2 = 2.4 seconds on the first level.
    start_routine(bar());
    co_await engine::seconds(before_taps);
    for (int num = 0; num < current().cards; ++num) take_taps(num, true);
}

engine::Routine card_game::show_while_dealing(int num) {
    sound_script::PlayAudioClip(turn_sound, turn_sound.name(), "sound", 0.8f, false);
    const engine::Sprite* steps[] = {&turn_card[0], &turn_card[1], &front_card[temp_card[num]], &turn_card[1],
                                     &turn_card[0]};
    // The lambda may hold steps by reference because the array lives in this routine's frame,
    // which waits here until the run is over.
    co_await engine::StepRun(std::size(steps), [this, num, &steps](size_t k) {
        show(num, *steps[k]);
        return engine::seconds(k == 2 ? face_shown_while_dealing : turn_frame_seconds);
    });
    show(num, back_card);
}

engine::Routine card_game::turn_up(int num) {
    take_taps(num, false);
    show(num, turn_card[0]);
    co_await engine::seconds(turn_frame_seconds);
    show(num, turn_card[1]);
    co_await engine::seconds(turn_frame_seconds);
    // Read after the waits, so temp_card must still belong to the same deal; click_btn stops this
    // routine before the next deal refills it.
    show(num, front_card[temp_card[num]]);
}

engine::Routine card_game::turn_back(int first, int second) {
    sound_script::PlayAudioClip(bibi, bibi.name(), "sound", 1.0f, false);
    // Outlasts the second card's turn_up of 2 * 0.025 = 0.05 seconds, leaving its face in view for
    // about 0.25.
    co_await engine::seconds(wrong_pair_shown);
    for (int repeat = 0; repeat < 2; ++repeat) {
        show(first, turn_card[1]);
        show(second, turn_card[0]);
        co_await engine::seconds(turn_frame_seconds);
    }
    show(first, back_card);
    show(second, back_card);
    // Taps return only once the backs show, so a card cannot be picked in mid-turn.
    take_taps(first, true);
    take_taps(second, true);
}

engine::Routine card_game::shake() {
    auto& random = engine::effect_random();
    for (int k = 0; k < 10; ++k) {
        float x = static_cast<float>(random.range_int(-30, 30));
        float y = static_cast<float>(random.range_int(-20, 20));
        timer_g->set_local_position({x, y, 0});
        co_await engine::seconds(0.01);
    }
    // The shake sets positions outright instead of adding to them, so the group's resting place
    // has to be local zero.
    timer_g->set_local_position({0, 0, 0});
}
