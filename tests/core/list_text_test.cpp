/*
 * Checks how numbers and lists become stored text and are read back: format_float and parse_float
 * for single numbers, join and split for whole lists. Unreadable pieces give zero instead of an
 * error, and the global locale must have no effect on the text.
 */
#include "core/list_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <locale>

TEST(ListText, FloatsUseAPointAndAtMostSevenDigits) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c :
         {Case{0.5f, "0.5"}, Case{448.0f, "448"}, Case{-98.99997f, "-98.99997"}, Case{142.1363f, "142.1363"},
          Case{-330.6139f, "-330.6139"}, Case{0.0f, "0"}, Case{1.0f / 3.0f, "0.3333333"},
          Case{123456789.0f, "1.234568E+08"}, Case{0.00001f, "1E-05"}, Case{0.0001f, "0.0001"}}) {
        // Seven digits may lose the last bits, so the way back is compared with EXPECT_FLOAT_EQ:
        // 123456789.0f is held as 123456792 and its text reads as 123456800, the neighbouring
        // float.
        EXPECT_EQ(list_text::format_float(c.value), c.text);
        EXPECT_FLOAT_EQ(list_text::parse_float(c.text), c.value) << c.text;
    }
}

TEST(ListText, PiecesThatAreNoNumberReadAsZero) {
    // The whole piece must be a number that fits an int: "12abc" does not read as 12, and
    // 99999999999 is out of range.
    for (const char* bad : {"", "abc", "12abc", " 5", "5 ", "+5", "0x10", "1,5", "99999999999", "--1"}) {
        EXPECT_EQ(list_text::parse_int(bad), 0) << '"' << bad << '"';
    }
    EXPECT_EQ(list_text::parse_int("-17"), -17);
    // Words such as "nan" and "inf" parse in the standard library, and "1e999" overflows; here
    // they read as zero, so no such value gets into a list.
    for (const char* bad : {"", "0,5", "nan", "inf", "-inf", "1e999", "1.5x", "."}) {
        EXPECT_EQ(list_text::parse_float(bad), 0.0f) << '"' << bad << '"';
    }
    EXPECT_EQ(list_text::parse_float("-0.25"), -0.25f);
}

// Ending each element with a comma keeps empty ones countable: "" is a list of none, while ",," is
// a list of two empty texts.
TEST(ListText, JoinEndsEveryElementWithACommaAndSplitUndoesIt) {
    std::array<std::string, 3> texts{"food_0", "", "biscuit_0"};
    std::array<int, 3> counts{3, -1, 0};
    std::array<bool, 2> flags{true, false};
    EXPECT_EQ(list_text::join(texts), "food_0,,biscuit_0,");
    EXPECT_EQ(list_text::join(counts), "3,-1,0,");
    EXPECT_EQ(list_text::join(flags), "True,False,");
    EXPECT_EQ(list_text::join(std::span<const int>()), "");

    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(list_text::split("food_0,,biscuit_0,"), (Pieces{"food_0", "", "biscuit_0"}));
    EXPECT_EQ(list_text::split(""), Pieces{});
    EXPECT_EQ(list_text::split(",,"), (Pieces{"", ""}));
    EXPECT_EQ(list_text::split("a,b"), Pieces{"a"}) << "what follows the last comma is no element";
}

namespace {
// Under this locale a stream would write 1234.5 as "1.234,5", so both the decimal and the grouping
// sign would show up in a wrong result.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
}  // namespace

TEST(ListText, TheDevicesLanguageChangesNothing) {
    // The locale object takes ownership of the facet made with new. The previous global locale is
    // put back before the checks run.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    std::string text = list_text::format_float(1234.5f);
    float back = list_text::parse_float("1234.5");
    std::locale::global(previous);
    EXPECT_EQ(text, "1234.5");
    EXPECT_EQ(back, 1234.5f);
}
