#include <gtest/gtest.h>

#include "app/driver/GameProcess.h"

TEST(GameProcessWire, AnAnswerLineStaysOneLine) {
    EXPECT_EQ(app::escape_line_breaks("first\nsecond"), "first\\nsecond");
    EXPECT_EQ(app::escape_line_breaks("windows\r\nline"), "windows\\nline");
    EXPECT_EQ(app::escape_line_breaks("plain"), "plain");
}
