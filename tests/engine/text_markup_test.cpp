#include <gtest/gtest.h>

#include "engine/render/TextMarkup.h"

TEST(TextMarkup, TakesColourTagsOutIntoSpansAndLeavesTheRestAsWritten) {
    using engine::ColorSpan;
    struct Case {
        const char* text;
        const char* plain;
        std::vector<ColorSpan> spans;
    } cases[] = {
        {"<color=#000000>1/2</color>", "1/2", {{0, 3, 0x000000FF}}},
        {"<color=#ff0000>보상받으세요!</color>", "보상받으세요!", {{0, 19, 0xFF0000FF}}},
        {"Get <color=#FF000080>25</color> rubies", "Get 25 rubies", {{4, 6, 0xFF000080}}},
        // The inner colour wins where spans nest; the outer one goes on after it.
        {"<color=#000000>a<color=#ff0000>b</color>c</color>",
         "abc",
         {{0, 1, 0x000000FF}, {1, 2, 0xFF0000FF}, {2, 3, 0x000000FF}}},
        {"<color=#000000></color>", "", {}},
        // Unpaired or unknown tags are shown, so that a check can catch them.
        {"<color=#000000>open", "<color=#000000>open", {}},
        {"closed</color>", "closed</color>", {}},
        {"<color=red>x</color>", "<color=red>x</color>", {}},
        {"<b>bold</b>", "<b>bold</b>", {}},
        {"3 < 4 > 2", "3 < 4 > 2", {}},
    };
    for (const Case& c : cases) {
        const engine::MarkedText marked = engine::parse_markup(c.text);
        EXPECT_EQ(marked.plain, c.plain) << c.text;
        EXPECT_EQ(marked.spans, c.spans) << c.text;
    }
}
