#include <gtest/gtest.h>

#include "engine/sdl/TextLayout.h"

using engine::Face;
using engine::LaidLine;

namespace {

// Every character (code point) is 10 wide.
float measure(Face, std::string_view s) {
    float w = 0;
    for (unsigned char c : s) w += (c & 0xC0) != 0x80 ? 10 : 0;
    return w;
}

std::vector<std::string> lines(const std::string& text, float width, bool wrap = true) {
    std::vector<engine::FaceRun> runs{{0, text.size(), Face::house}};
    std::vector<std::string> out;
    for (const LaidLine& line : engine::lay_out_text(text, runs, measure, wrap, width)) {
        std::string s;
        for (const auto& p : line.pieces) s += text.substr(p.begin, p.end - p.begin);
        out.push_back(s);
        EXPECT_FLOAT_EQ(line.width, measure(Face::house, s)) << s;
    }
    return out;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(TextLayout, WrapsAtSpacesWithinTheWidth) {
    EXPECT_EQ(lines("the quick brown fox", 100), (Lines{"the quick", "brown fox"}));
    EXPECT_EQ(lines("the quick brown fox", 100, false), (Lines{"the quick brown fox"}));
    // Spaces at a line's end take no room; line feeds always break.
    EXPECT_EQ(lines("ab    cd", 40), (Lines{"ab", "cd"}));
    EXPECT_EQ(lines("one\n\ntwo\r\nthree", 1000), (Lines{"one", "", "two", "three"}));
    EXPECT_EQ(lines("", 100), (Lines{""}));
}

TEST(TextLayout, ThaiBreaksBetweenWords) {
    // Four words without spaces: สวัสดี (6 code points), ครับ (4), ยินดี (5), ต้อนรับ (7).
    EXPECT_EQ(lines("สวัสดีครับยินดีต้อนรับ", 100), (Lines{"สวัสดีครับ", "ยินดี", "ต้อนรับ"}));
}

TEST(TextLayout, AWordWiderThanTheLineIsCutBetweenWholeCharacters) {
    EXPECT_EQ(lines("abcdefghijkl xy", 50), (Lines{"abcde", "fghij", "kl xy"}));
    // ที่ is one character of three code points: it is never parted.
    EXPECT_EQ(lines("ที่ที่", 10), (Lines{"ที่", "ที่"}));
}

TEST(TextLayout, MarksTheLinesThatBreakAWord) {
    auto broken = [](const std::string& text, float width) {
        std::vector<engine::FaceRun> runs{{0, text.size(), Face::house}};
        std::vector<bool> out;
        for (const LaidLine& line : engine::lay_out_text(text, runs, measure, true, width))
            out.push_back(line.breaks_word);
        return out;
    };
    using Flags = std::vector<bool>;
    EXPECT_EQ(broken("abcdefghijkl xy", 50), (Flags{true, true, false}));
    EXPECT_EQ(broken("the quick brown fox", 100), (Flags{false, false}));
    // Korean is written with spaces between words: a cut inside one breaks it.
    EXPECT_EQ(broken("고양이강아지", 30), (Flags{true, false}));
    // Kanji and kana lines break between any two characters.
    EXPECT_EQ(broken("ねこといぬ", 30), (Flags{false, false}));
}

TEST(TextLayout, PiecesFollowTheFaceRuns) {
    std::string text = "ab漢字cd";
    std::vector<engine::FaceRun> runs{{0, 2, Face::house}, {2, 8, Face::japanese}, {8, 10, Face::house}};
    auto laid = engine::lay_out_text(text, runs, measure, true, 1000);
    ASSERT_EQ(laid.size(), 1u);
    ASSERT_EQ(laid[0].pieces.size(), 3u);
    EXPECT_EQ(laid[0].pieces[1].face, Face::japanese);
    EXPECT_FLOAT_EQ(laid[0].pieces[1].x, 20);
    EXPECT_FLOAT_EQ(laid[0].pieces[2].x, 40);
    EXPECT_FLOAT_EQ(laid[0].width, 60);
}
