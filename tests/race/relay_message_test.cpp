// What a peer relays is untrusted: only the eight kinds with a value that reads whole as their number,
// inside the catalogs, get through; the texts this game sends read back as what was sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "race/RelayMessage.h"

namespace {

// Turns a text into the byte vector that relay::parse takes, and every test here goes through it.
// Fixed lists check which texts give no message and which values the others yield; a running float
// clock goes out through relay::over and back in; the last test damages good texts with a seeded
// generator. A dropped text comes back as an empty optional.
std::optional<relay::Message> parse(const std::string& text) {
    return relay::parse(std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

TEST(RelayMessage, HostileTextsAreDropped) {
    // Kinds match by exact case and a number must use up its whole piece, so a space, a sign or a
    // trailing letter drops the text. Score 151 is already too high, as are 33 for clothes and 21
    // for hat. The last three entries are not valid UTF-8: stray bytes, an overlong zero and a
    // surrogate.
    const char* dropped[] = {
        "",          "score",     "score&",      "Score&3",           "scores&3",          "score&-1",
        "score&3.5", "score&151", "score& 3",    "score&3x",          "score&99999999999", "over&",
        "over&abc",  "over&nan",  "over&inf",    "over&-2",           "over&1,5",          "clothes&33",
        "neck&18",   "hat&21",    "skin&8",      "skin&36",           "skin&29",           "emo&",
        "ruby&25",   "&score&3",  "clothes&0x1", "nickname&\xff\xfe", "nickname&\xc0\x80", "emo&\xed\xa0\x80",
    };
    for (const char* text : dropped) EXPECT_FALSE(parse(text)) << text;
    EXPECT_FALSE(parse("nickname&" + std::string(300, 'a')));
}

TEST(RelayMessage, GoodTextsReadTheirValuesAndIgnoreFurtherPieces) {
    EXPECT_EQ(parse("score&12")->number, 12);
    EXPECT_EQ(parse("clothes&32")->number, 32);
    EXPECT_EQ(parse("skin&35")->number, 35);
    EXPECT_EQ(parse("hat&0")->number, 0);
    EXPECT_FLOAT_EQ(parse("over&12.5")->time, 12.5f);
    EXPECT_FLOAT_EQ(parse("over&1000000")->time, 1000000.0f);
    EXPECT_EQ(parse("nickname&Bo&ri")->text, "Bo");
    EXPECT_EQ(parse("nickname&보리")->text, "보리");
    EXPECT_EQ(parse("emo&heart")->kind, relay::Kind::emo);
    EXPECT_EQ(relay::emoticon_index("hi"), 5);
    EXPECT_EQ(relay::emoticon_index("wink"), -1);
}

TEST(RelayMessage, SentTimesReadBackExactly) {
    float time = 0;
    for (int step = 0; step < 2000; ++step) {
        time += 0.01f;
        const std::optional<relay::Message> back = parse(relay::over(time));
        // ASSERT ends the test here on a dropped text, before the next line reads through the
        // empty optional.
        ASSERT_TRUE(back) << relay::over(time);
        // Exact equality on purpose: the sum drifts off round hundredths, so the text must carry
        // enough digits to restore the same float.
        ASSERT_EQ(back->time, time) << relay::over(time);
    }
    EXPECT_EQ(relay::over(19.0f), "over&19");
    EXPECT_EQ(relay::score(7), "score&7");
    EXPECT_EQ(relay::look(relay::Kind::skin, 31), "skin&31");
}

// Random bytes, and random edits of good texts, never crash the parser and never pass a value outside
// its kind's bounds.
TEST(RelayMessage, RandomBytesNeverPassOutOfBounds) {
    engine::Random random(7);
    const std::string seeds[] = {"score&12", "over&9.5", "clothes&7", "skin&31", "emo&sad", "nickname&Bori"};
    for (int round = 0; round < 20000; ++round) {
        // The upper bound of range_int is exclusive: 0 to 6 picks an index from 0 to 5, one for
        // each seed.
        std::string text = seeds[static_cast<size_t>(random.range_int(0, 6))];
        const int edits = random.range_int(1, 4);
        for (int e = 0; e < edits; ++e) {
            // The added 1 lets the position equal the text's length, where a byte can only be
            // appended, not replaced.
            const auto at = static_cast<size_t>(random.range_int(0, static_cast<int>(text.size()) + 1));
            const char byte = static_cast<char>(random.range_int(0, 256));
            if (random.range_int(0, 2) == 0 && at < text.size())
                text[at] = byte;
            else
                text.insert(at, 1, byte);
        }
        const std::optional<relay::Message> message = parse(text);
        if (!message) continue;
        if (message->kind == relay::Kind::score) {
            EXPECT_LE(message->number, relay::max_score) << text;
        }
        if (message->kind == relay::Kind::clothes) {
            EXPECT_LE(message->number, 32) << text;
        }
        if (message->kind == relay::Kind::over) {
            // This comparison is also false for NaN, so a time that is not a number fails here
            // too.
            EXPECT_GE(message->time, 0.0f) << text;
        }
    }
}
