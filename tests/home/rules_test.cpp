// The room's pure rules: the skin draw's odds and outcomes, and how counters and the coin bonus read.
#include <gtest/gtest.h>

#include "home/RoomTexts.h"
#include "home/SkinDraw.h"

namespace {

// The rows sit on both sides of each step. Over draws 0 to 99 the ruby grade is 100 up to 69, 300
// from 70 and 1000 from 98; the coin grade is 100 up to 79 and 300 from 80.
TEST(SkinDraw, GradesFollowTheOdds) {
    struct Case {
        int r, ruby, coin;
    };
    // Naming Case in the first element gives the braced list its type; the others can then be
    // plain braces.
    for (Case c : {Case{0, 100, 100},
                   {69, 100, 100},
                   {70, 300, 100},
                   {79, 300, 100},
                   {80, 300, 300},
                   {97, 300, 300},
                   {98, 1000, 300},
                   {99, 1000, 300}}) {
        EXPECT_EQ(skin_draw::ruby_grade(c.r), c.ruby) << c.r;
        EXPECT_EQ(skin_draw::coin_grade(c.r), c.coin) << c.r;
    }
}

// A draw that hits the current skin moves on to the next in the list, and the last entry steps
// back instead. For the dog, draw 7 with skin 7 gives 30, the entry of draw 8; draw 14 with skin
// 36 gives 35.
TEST(SkinDraw, ADrawNeverGivesBackTheSkinThePetHas) {
    struct Case {
        PetKind pet;
        int e, current, skin;
    };
    for (Case c : {Case{PetKind::dog, 3, 0, 3},
                   {PetKind::dog, 3, 3, 4},
                   {PetKind::dog, 7, 7, 30},
                   {PetKind::dog, 8, 0, 30},
                   {PetKind::dog, 14, 36, 35},
                   {PetKind::dog, 14, 0, 36},
                   {PetKind::cat, 13, 35, 34},
                   {PetKind::cat, 12, 34, 35}}) {
        EXPECT_EQ(skin_draw::ruby_skin(c.pet, c.e, c.current), c.skin) << c.e << " from " << c.current;
    }
    // The counts include draw 0, so the highest draws are 14 for the dog and 13 for the cat, the
    // last entries tried above.
    EXPECT_EQ(skin_draw::ruby_draw_count(PetKind::dog), 15);
    EXPECT_EQ(skin_draw::ruby_draw_count(PetKind::cat), 14);
    EXPECT_EQ(skin_draw::coin_skin(2, 5), 2);
    EXPECT_EQ(skin_draw::coin_skin(5, 5), 6);
    EXPECT_EQ(skin_draw::coin_skin(7, 7), 6);
}

TEST(SkinDraw, BadgesByGrade) {
    EXPECT_EQ(skin_draw::badge(100), 0);
    EXPECT_EQ(skin_draw::badge(300), 1);
    EXPECT_EQ(skin_draw::badge(1000), 2);
    // A value that is no grade gives -1 and not a badge number.
    EXPECT_EQ(skin_draw::badge(0), -1);
}

TEST(RoomTexts, TheCoinBonusIsTheOnePaid) {
    // 1.1 % a level, as the payouts give it, without binary fractions.
    EXPECT_EQ(room_texts::coin_bonus(0), "0%");
    // The decimal is shown only when there is one: level 10 reads "11%", not "11.0%".
    EXPECT_EQ(room_texts::coin_bonus(1), "1.1%");
    EXPECT_EQ(room_texts::coin_bonus(3), "3.3%");
    EXPECT_EQ(room_texts::coin_bonus(10), "11%");
    EXPECT_EQ(room_texts::coin_bonus(42), "46.2%");
}

}  // namespace
