#include <gtest/gtest.h>

#include "engine/sdl/FaceRuns.h"

using engine::Face;
using engine::FaceRun;

namespace {

// Coverage like the real faces': the house face lacks kanji and Thai, the
// Japanese face lacks Thai, the Thai face has only Thai and ASCII.
bool covers(Face face, char32_t c) {
    bool ascii = c < 0x80;
    bool hangul = c >= 0xAC00 && c <= 0xD7A3;
    bool kana = c >= 0x3000 && c <= 0x30FF;
    bool han = c >= 0x4E00 && c <= 0x9FFF;
    bool thai = c >= 0x0E00 && c <= 0x0E7F;
    switch (face) {
        case Face::house:
            return ascii || hangul || kana;
        case Face::japanese:
            return ascii || hangul || kana || han;
        case Face::thai:
            return ascii || thai;
    }
    return false;
}

std::vector<std::pair<std::string, Face>> runs(const std::string& text, Face primary) {
    std::vector<std::pair<std::string, Face>> out;
    for (const FaceRun& r : engine::split_into_face_runs(text, primary, covers)) {
        out.emplace_back(text.substr(r.begin, r.end - r.begin), r.face);
    }
    return out;
}

using Runs = std::vector<std::pair<std::string, Face>>;

}  // namespace

TEST(FaceRuns, EachScriptGoesToAFaceThatHasIt) {
    EXPECT_EQ(runs("보리 漢字 ok", Face::house),
              (Runs{{"보리 ", Face::house}, {"漢字 ", Face::japanese}, {"ok", Face::house}}));
    EXPECT_EQ(runs("こんにちは漢字", Face::japanese), (Runs{{"こんにちは漢字", Face::japanese}}));
    EXPECT_EQ(runs("こんにちは漢字", Face::house),
              (Runs{{"こんにちは", Face::house}, {"漢字", Face::japanese}}));
    // Spaces and punctuation stay with the Thai they follow.
    EXPECT_EQ(runs("Hi สวัสดี! 100", Face::house), (Runs{{"Hi ", Face::house}, {"สวัสดี! 100", Face::thai}}));
    EXPECT_EQ(runs("", Face::house), Runs{});
}

TEST(FaceRuns, MarksStayWithTheirLetterAndUnknownLettersUseTheTextsFace) {
    // Thai vowel and tone marks, and a combining accent after Latin.
    EXPECT_EQ(runs("ที่นี่", Face::house), (Runs{{"ที่นี่", Face::thai}}));
    EXPECT_EQ(runs("e\u0301", Face::house), (Runs{{"e\u0301", Face::house}}));
    EXPECT_EQ(runs("a\U0001F600", Face::japanese), (Runs{{"a\U0001F600", Face::japanese}}));
    // A stray byte is read as a replacement character, not skipped.
    EXPECT_EQ(runs("a\xff"
                   "b",
                   Face::house),
              (Runs{{"a\xff"
                     "b",
                     Face::house}}));
}
