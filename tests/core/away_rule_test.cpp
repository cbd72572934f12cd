// The ten-minute rule every scene shares: whole minutes from the first notice of going away.
#include <gtest/gtest.h>

#include <vector>

#include "core/AwayRule.h"

namespace {

struct Notice {
    bool paused;
    // In seconds, so 599 is still nine whole minutes and 600 is ten.
    long long at;
    bool quits;
};

struct Case {
    const char* name;
    std::vector<Notice> notices;
};

TEST(AwayRule, QuitsOnlyAfterTenWholeMinutesFromTheFirstNoticeAway) {
    // In the fourth case the return at 500 ends the first absence, so 1100 is measured from 550:
    // 550 seconds, nine whole minutes, no quit. Counted from 0 it would quit.
    const Case cases[] = {
        {"nine minutes and 59 seconds", {{true, 0, false}, {false, 599, false}}},
        {"ten minutes", {{true, 0, false}, {false, 600, true}}},
        {"a second notice keeps the first moment",
         {{true, 0, false}, {true, 300, false}, {false, 600, true}}},
        {"back in time, then away again",
         {{true, 0, false}, {false, 500, false}, {true, 550, false}, {false, 1100, false}}},
        {"a clock set back is no time", {{true, 1000, false}, {false, -5000, false}}},
        {"back without going away", {{false, 5000, false}}},
        {"once too late it stays away", {{true, 0, false}, {false, 700, true}, {false, 701, true}}},
    };
    for (const Case& c : cases) {
        // Each case needs its own rule, because the rule carries the moment of leaving from one
        // notice to the next.
        AwayRule rule;
        for (const Notice& n : c.notices)
            EXPECT_EQ(rule.should_quit(n.paused, n.at), n.quits) << c.name << " at " << n.at;
    }
}

}  // namespace
