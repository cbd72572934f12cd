/*
 * Feeds short scripts held in strings to the script reader and checks the steps it hands back:
 * line number, command, kind of expectation, expected lines and the reason a line is malformed.
 * The tests share one helper that drains the reader, so each compares a whole script's steps with
 * what its text should give.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/driver/ScriptReader.h"

namespace {

using app::Expectation;
using app::ScriptReader;
using app::ScriptStep;

std::vector<ScriptStep> read_all(const std::string& text) {
    std::istringstream script(text);
    ScriptReader reader(script);
    std::vector<ScriptStep> steps;
    while (auto step = reader.next()) steps.push_back(*step);
    return steps;
}

TEST(ScriptReader, StepsKeepTheirLineNumbersPastCommentsAndBlankLines) {
    auto steps = read_all("# options: --seed 3\n\n  scene -> home\r\n# a note\ntap close_button\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[0].command, "scene");
    EXPECT_EQ(steps[0].expectation.kind, Expectation::Kind::answer);
    EXPECT_EQ(steps[0].expectation.lines, std::vector<std::string>{"home"});
    EXPECT_EQ(steps[1].line, 5);
    EXPECT_EQ(steps[1].command, "tap close_button");
    EXPECT_EQ(steps[1].expectation.kind, Expectation::Kind::success);
}

TEST(ScriptReader, OnlyASpacedArrowEndsTheCommand) {
    struct Case {
        std::string line, command;
        Expectation::Kind kind;
        std::vector<std::string> lines;
    };
    // The first spaced arrow splits the line, so "a -> b" survives as an answer. An arrow with
    // nothing after it still expects an answer, with no lines, which differs from a plain success.
    const Case cases[] = {
        {"type name_input a->b", "type name_input a->b", Expectation::Kind::success, {}},
        {"type name_input a ->b", "type name_input a ->b", Expectation::Kind::success, {}},
        {"text price_1 -> 300", "text price_1", Expectation::Kind::answer, {"300"}},
        {"text title -> a -> b", "text title", Expectation::Kind::answer, {"a -> b"}},
        {"log ~> bought sofa", "log", Expectation::Kind::contains, {"bought sofa"}},
        {"pref string Pet ->", "pref string Pet", Expectation::Kind::answer, {}},
        {"clock set x -> error: clock set takes yyyy-MM-dd-HH-mm-ss",
         "clock set x",
         Expectation::Kind::answer,
         {"error: clock set takes yyyy-MM-dd-HH-mm-ss"}},
    };
    for (const auto& c : cases) {
        auto steps = read_all(c.line + "\n");
        ASSERT_EQ(steps.size(), 1u) << c.line;
        EXPECT_EQ(steps[0].command, c.command) << c.line;
        EXPECT_EQ(steps[0].expectation.kind, c.kind) << c.line;
        EXPECT_EQ(steps[0].expectation.lines, c.lines) << c.line;
        EXPECT_EQ(steps[0].malformed, "") << c.line;
    }
}

TEST(ScriptReader, AnAnswerBlockTakesTheBarLinesAfterItAndKeepsTheirIndent) {
    // One space after the bar is dropped: three before "bed" leave two. A lone bar is an empty
    // answer line.
    auto steps = read_all("tree room ->\n| room\n|   bed (inactive)\n|\nscene -> home\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].expectation.lines, (std::vector<std::string>{"room", "  bed (inactive)", ""}));
    EXPECT_EQ(steps[1].line, 5);
    EXPECT_EQ(steps[1].command, "scene");
}

TEST(ScriptReader, LinesThatAreNoStepSayWhy) {
    // Without an arrow "scene" opens no block, so the bar line becomes a malformed step of its
    // own.
    auto stray = read_all("scene\n| room\n");
    ASSERT_EQ(stray.size(), 2u);
    EXPECT_EQ(stray[1].line, 2);
    EXPECT_NE(stray[1].malformed, "");
    auto bare = read_all("log ~>\n");
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_NE(bare[0].malformed, "");
}

}  // namespace
