/*
 * Checks the message table on its own, then the popup that shows its rows. A message number given
 * to alram_start picks a text by language, opens the box for two seconds and writes a log line; a
 * notice holds the box until its button is clicked, while later messages wait in a queue. The
 * popup tests move the engine's time to just before and just after a deadline to see which message
 * is up.
 */
#include <optional>
#include <string_view>

#include "core/SharedServices.h"
#include "core/alram.h"
#include "core/message_table.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "service_fixture.h"

// Rows 13 and 14 give Korean text for Japanese too, so a filled Japanese column need not hold
// Japanese. Row 49 is the last one; 50 and -1 give no text instead of reading outside the table.
TEST(MessageTable, ChoosesTheColumnByLanguageAndEnglishForEveryOther) {
    const struct {
        int number;
        const char* language;
        std::optional<std::string_view> text;
    } cases[] = {
        {5, "Korean", "돈이 부족합니다."},
        {5, "Japanese", "お金が足りない。"},
        {5, "English", "Money is not enough."},
        {10, "Thai", "Please check the network connection."},
        {10, "French", "Please check the network connection."},
        {13, "Japanese", "잘못된 쿠폰입니다."},
        {14, "Japanese", "사용된 쿠폰입니다."},
        {0, "Korean", "다른활동을 하고 있습니다."},
        {49, "English", "Nicknames containing GM are not permitted."},
        {49, "Japanese", "GMを含むニックネームは使用できません。"},
        {50, "English", std::nullopt},
        {-1, "Korean", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(message_table::text(c.number, c.language), c.text) << c.number << c.language;
}

TEST(MessageTable, EveryRowIsWordedInEveryLanguage) {
    for (int n = 0; n < message_table::count; ++n) {
        for (const char* language : {"Korean", "Japanese", "English"}) {
            auto text = message_table::text(n, language);
            // ASSERT stops the test here when a row is missing, because the next line dereferences
            // the optional.
            ASSERT_TRUE(text) << n;
            EXPECT_FALSE(text->empty()) << n << language;
        }
    }
}

class MessagePopupTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The popup is built inside construct, and by the time a test begins alram::current
        // already points to it.
        engine.construct([&] { popup = &build_message_popup(engine.active_scene(), canvas); });
    }
    std::string text() const { return popup->alram_txt->text; }

    // Not owned: the object belongs to the scene and goes away with it.
    alram* popup = nullptr;
};

TEST_F(MessagePopupTest, ShowsForTwoSecondsWithABuzzAndLogsTheNumber) {
    EXPECT_EQ(alram::current, popup);
    EXPECT_FALSE(shown("message_box"));
    popup->alram_start(5);
    EXPECT_TRUE(shown("message_box"));
    EXPECT_EQ(text(), "Money is not enough.");
    EXPECT_TRUE(shown("buzz"));
    // 1.9 seconds falls short of the two-second limit and the further 0.2 passes it, so the box
    // must close between these two checks.
    engine.run_seconds(1.9);
    EXPECT_TRUE(shown("message_box"));
    engine.run_seconds(0.2);
    EXPECT_FALSE(shown("message_box"));
    EXPECT_FALSE(popup->ani);
    EXPECT_EQ(log_lines("message"), std::vector<std::string>{"message 5"});
}

TEST_F(MessagePopupTest, ANewMessageReplacesTheShownOneAndCountsItsOwnTwoSeconds) {
    logo::language = "Korean";
    popup->alram_start(5);
    engine.run_seconds(1.0);
    popup->alram_start(9);
    EXPECT_EQ(text(), "루비가 부족합니다.");
    // The first message would have closed the box at 2.0 seconds. This check is at 2.9, so the box
    // is still up only if the second message restarted the count.
    engine.run_seconds(1.9);
    EXPECT_TRUE(shown("message_box"));
    engine.run_seconds(0.2);
    EXPECT_FALSE(shown("message_box"));
    EXPECT_EQ(log_lines("message"), (std::vector<std::string>{"message 5", "message 9"}));
}

TEST_F(MessagePopupTest, ANoticeStaysUntilClosedAndTheMessagesAskedMeanwhileFollowInTurn) {
    popup->alram_start(5);
    engine.run_seconds(1.0);
    // The notice takes over from message 5 after one second; the rest of that message's time is
    // dropped, and it does not come back later.
    popup->alram_notice("A data file was damaged.");
    EXPECT_TRUE(shown("message_close"));
    popup->alram_start(9);
    popup->alram_start(50);
    popup->alram_start(10);
    engine.run_seconds(30);
    EXPECT_EQ(text(), "A data file was damaged.") << "no message replaces a notice";
    EXPECT_TRUE(shown("message_box"));
    // Waiting messages are logged when they are shown, not when they are asked for, so 9, 50 and
    // 10 are not in the log yet.
    EXPECT_EQ(log_lines("message"), std::vector<std::string>{"message 5"});

    // The click closes the notice and shows the first waiting message at once, without an engine
    // step.
    engine.find("message_close")->get_component<engine::Button>()->click();
    EXPECT_FALSE(shown("message_close"));
    EXPECT_EQ(text(), "Ruby is not enough.");
    // Counted from the click, message 9 shows until 2.0 seconds, 50 until 4.0, 10 until 6.0 and 20
    // until 8.0. The checks come 0.1 after each change: at 2.1, 4.1, 6.1 and 8.1.
    engine.run_seconds(2.1);
    EXPECT_EQ(text(), "Ruby is not enough.") << "a number outside the table keeps the text";
    popup->alram_start(20);
    engine.run_seconds(2.0);
    EXPECT_EQ(text(), "Please check the network connection.");
    engine.run_seconds(2.0);
    EXPECT_EQ(text(), "Today's mission completed!") << "asked while the waiting ones show, it joins them";
    EXPECT_TRUE(shown("message_box"));
    engine.run_seconds(2.0);
    EXPECT_FALSE(shown("message_box"));
    EXPECT_EQ(log_lines("message"),
              (std::vector<std::string>{"message 5", "message 9", "message 50", "message 10", "message 20"}));
}

TEST_F(MessagePopupTest, ANumberOutsideTheTableKeepsTheLastTextButStillShows) {
    popup->alram_start(20);
    engine.run_seconds(3);
    // With nothing else showing, 50 still opens the box and is logged; the old text remains
    // because the table has none for it.
    popup->alram_start(50);
    EXPECT_EQ(text(), "Today's mission completed!");
    EXPECT_TRUE(shown("message_box"));
    EXPECT_EQ(log_lines("message").back(), "message 50");
}

TEST_F(MessagePopupTest, WithTheSoundOffThePopupShowsSilently) {
    logo::sound = false;
    popup->alram_start(0);
    EXPECT_TRUE(shown("message_box"));
    EXPECT_FALSE(shown("buzz"));
}

TEST_F(MessagePopupTest, TheLivePopupIsClearedWithItsScene) {
    // Destruction takes effect by the next step. The static pointer must then be null, or later
    // callers would reach a dead popup.
    engine.destroy(popup->game_object());
    engine.step();
    EXPECT_EQ(alram::current, nullptr);
}
