// The race's own rules objects: the verdict of two finish times and match-making's retry budget.
#include <gtest/gtest.h>

#include "race/FinishOrder.h"
#include "race/MatchLink.h"

using race_rules::Outcome;

TEST(FinishOrder, TheShorterTimeWinsAndTheVerdictIsKept) {
    struct Row {
        float own, theirs;
        Outcome outcome;
        const char* result;
    };
    for (const Row& row : {Row{9.5f, 12.0f, Outcome::win, "win"}, Row{12.0f, 9.5f, Outcome::lose, "lose"},
                           Row{10.0f, 10.0f, Outcome::draw, "drwas"}}) {
        // A new object for each row, because a verdict stays once it has been decided.
        race::FinishOrder order;
        EXPECT_FALSE(order.verdict()) << "no verdict before an exchange";
        // The third argument is the text stored as the result of a draw: 10.0 against 10.0 gives
        // "drwas", while 9.5 against 12.0 gives "win" and leaves it unused.
        EXPECT_EQ(order.decide(row.own, row.theirs, "drwas"), row.outcome) << row.result;
        EXPECT_EQ(order.result, row.result);
        EXPECT_EQ(order.verdict(), row.outcome) << row.result;
        EXPECT_EQ(order.op_time, row.theirs);
    }
}

TEST(MatchLink, RetriesWaitLongerEachTimeAndStopAfterSix) {
    race::MatchLink link;
    // The pause doubles from 0.25 up to 4 seconds and then stays there; the seventh call returns
    // nothing.
    for (float pause : {0.25f, 0.5f, 1.0f, 2.0f, 4.0f, 4.0f}) EXPECT_EQ(link.next_retry(), pause);
    EXPECT_FALSE(link.next_retry()) << "six attempts are the most";
}

TEST(MatchLink, OwnSessionIsNoOpponentAndTheFirstAccountNameStays) {
    race::MatchLink link;
    // The first and last arguments are both 7, which marks the player as oneself, so no opponent
    // is set.
    link.add_player(7, "me", 7);
    EXPECT_EQ(link.opponent(), 0);
    link.add_player(9, "Bori", 7);
    // A second stranger changes nothing: session 9 and its name were there first and are kept
    // together.
    link.add_player(11, "Nabi", 7);
    EXPECT_EQ(link.opponent(), 9);
    EXPECT_EQ(link.op_account_nick, "Bori");
}
