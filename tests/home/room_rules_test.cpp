// The room's own rules beyond the plain flow: the pause time-out, the help's one reward, the adoption's one
// pending price, the sound switch, the coin-bonus label, the race allowance and the account reset.
#include "core/logo.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "home/UI.h"
#include "pets/PetRoom.h"
#include "room_fixture.h"

namespace {

using RoomRules = RoomTest;

TEST_F(RoomRules, TenWholeMinutesInTheBackgroundQuit) {
    open_room();
    // 599 has to come before 600, because a quit request raised by the longer pause would still
    // stand in the round after it.
    for (auto [away, quits] : {std::pair{599, false}, std::pair{600, true}}) {
        engine.set_application_paused(true);
        engine.device_clock().add_seconds(away);
        engine.set_application_paused(false);
        EXPECT_EQ(engine.quit_requested(), quits) << away;
    }
}

TEST_F(RoomRules, APauseStampsTheTimeOnceAndTheQuitKeepsIt) {
    open_room();
    engine.set_application_paused(true);
    // Copied into a string of its own, so the later checks compare with the value at the first
    // pause and not with the live one.
    std::string stamp = logo::last_time;
    engine.device_clock().add_seconds(3600);
    // A second pause with no resume between them, an hour later: it must not move the stamp, or
    // that hour would be lost to the next catch-up.
    engine.set_application_paused(true);
    EXPECT_EQ(std::string(logo::last_time), stamp);
    engine.set_application_paused(false);
    EXPECT_TRUE(engine.quit_requested());
    // The next start counts the hour from the stamp.
    EXPECT_EQ(std::string(logo::last_time), stamp);
}

TEST_F(RoomRules, TheExitDialogStampsTheTimeBeforeQuitting) {
    open_room();
    // Moves the clock away from the time SetUp stored; otherwise the last check would pass without
    // any stamp being made.
    engine.device_clock().add_seconds(120);
    back();
    ASSERT_TRUE(shown("alram_win"));
    tap("exit");
    EXPECT_TRUE(engine.quit_requested());
    EXPECT_EQ(std::string(logo::last_time), engine.device_clock().now_local().to_text());
}

TEST_F(RoomRules, TheHelpPaysItsRubiesForTheFirstAnswerOnly) {
    logo::skip_status = "not";
    logo::ruby = 50;
    open_room();
    tap("help");
    tap("wait");
    // The first answer adds 30 to the 50 rubies. The two answers after it leave the 80 as it is.
    EXPECT_EQ(int(logo::ruby), 80);
    tap("skip");
    tap("wait");
    EXPECT_EQ(int(logo::ruby), 80);
    EXPECT_EQ(std::string(logo::skip_status), "wait");
}

TEST_F(RoomRules, TheAdoptionKeepsOnlyTheChosenPendingPrice) {
    logo::ruby = 800;
    logo::coin = 200000;
    // Stands for a coin price left pending by an earlier choice; choosing rubies must set it back
    // to 0, so that one price is left to charge.
    logo::temp_coin = 111111;
    open_room();
    tap("cat_adopt");
    tap("adopt_ruby");
    EXPECT_EQ(int(logo::temp_ruby), 777);
    EXPECT_EQ(int(logo::temp_coin), 0);
    EXPECT_EQ(std::string(logo::opening_set), "cat");
    // Nothing is charged before the opening's confirmation.
    EXPECT_EQ(int(logo::ruby), 800);
}

TEST_F(RoomRules, SoundOffSilencesEveryLoopingSoundButTheMusic) {
    open_room();
    // The three objects are made with the same arguments apart from the name, so the name alone
    // decides which of them the switch removes.
    for (const char* name : {"dog_sleep", "dog_eating", "background_0"}) {
        engine.create_object(name).add_component<engine::AudioSource>(engine::AudioClip(name, {}, 0), 1,
                                                                      true);
    }
    tap("setting");
    tap("sound_on");
    engine.step();
    EXPECT_FALSE(logo::sound);
    EXPECT_EQ(engine.find_any("dog_sleep"), nullptr);
    EXPECT_EQ(engine.find_any("dog_eating"), nullptr);
    EXPECT_NE(engine.find_any("background_0"), nullptr);
}

TEST_F(RoomRules, TheCoinBonusLabelShowsThePayoutsBonus) {
    logo::level = 9;
    open_room();
    // Level 9 at 1.1 % a level reads 9.9%, and level 10 reads 11%. The "5%" handed over below is
    // deliberately wrong: the label must follow the level and not the argument.
    EXPECT_EQ(object("coin_plus_txt").get_component<engine::Text>()->text, "9.9%");
    logo::level = 10;
    PetRoom::current->show_coin_bonus("5%");
    EXPECT_EQ(object("coin_plus_txt").get_component<engine::Text>()->text, "11%");
}

TEST_F(RoomRules, JapaneseTextsTakeTheJapaneseFont) {
    // Set after SetUp, which chose English, and before the room is built, so the texts are created
    // under this language.
    logo::language = "Japanese";
    open_room();
    auto* name = object("dog_name").get_component<engine::Text>();
    EXPECT_EQ(name->font, "japanese");
    EXPECT_TRUE(name->bold);
}

TEST_F(RoomRules, PastTenRacesADayTheRaceAsksForAVideo) {
    // Ten races already run use up the day's allowance, hence the 0 tickets. The tap on the race
    // must then open the dialog and leave the scene as it is.
    logo::day_dog_sport = 10;
    logo::ad_skip = 0;
    open_room();
    tap("pet_sports");
    EXPECT_EQ(object("dog_sport_num").get_component<engine::Text>()->text, "Today play ticket : 0");
    tap("mult_dog");
    EXPECT_TRUE(shown("alram_win"));
    EXPECT_EQ(engine.active_scene().name(), "home");
}

TEST_F(RoomRules, OfflineTheAccountResetDeletesNothing) {
    logo::coin = 1234;
    open_room();
    tap("setting");
    tap("reset_win");
    tap("reset");
    // Exactly one message since the test began, so the refusal is reported once and nothing else
    // is announced.
    EXPECT_EQ(messages(), std::vector<int>{10});
    EXPECT_EQ(int(logo::coin), 1234);
    EXPECT_EQ(engine.active_scene().name(), "home");
}

}  // namespace
