/*
 * Checks app::mismatch, which compares a game's reply with what a script line expects and returns
 * nothing when they agree, or else a one-line explanation. A single table covers the three kinds
 * of expectation: success, an exact answer and an answer containing a text. Each row gives the
 * expectation, the reply and the exact explanation.
 */
#include "app/driver/Expectation.h"

#include <gtest/gtest.h>

namespace {

using app::Expectation;
using app::Reply;
using Kind = Expectation::Kind;

Reply answer(std::vector<std::string> lines) { return {Reply::Kind::value, std::move(lines)}; }

TEST(Expectation, AnAnswerMeetsItOrIsToldApartInOneLine) {
    struct Case {
        Expectation expectation;
        Reply reply;
        std::string mismatch;  // empty: the reply meets the expectation
    };
    // An expectation without lines is met by one empty line. Quits and errors are compared by how
    // they read, "quit" and "error: ...", but a plain answer that merely spells out an error does
    // not pass for one. Likewise "sofa" is not found in the error "no sofa": an error is searched
    // only when the expected text itself begins with "error:".
    const Case cases[] = {
        {{Kind::success, {}}, Reply::ok(), ""},
        {{Kind::success, {}}, answer({""}), ""},
        {{Kind::success, {}},
         Reply::error("no object named x"),
         "answered error: no object named x, expected success"},
        {{Kind::success, {}}, Reply::quit(), "answered quit, expected success"},
        {{Kind::answer, {"quit"}}, Reply::quit(), ""},
        {{Kind::answer, {"300"}}, answer({"300"}), ""},
        {{Kind::answer, {"300"}}, answer({"250"}), "answered 250, expected 300"},
        {{Kind::answer, {}}, answer({""}), ""},
        {{Kind::answer, {}}, answer({"cat"}), "answered cat, expected an empty answer"},
        {{Kind::answer, {"cat"}}, answer({""}), "answered nothing, expected cat"},
        {{Kind::answer, {"room", "  bed"}}, answer({"room", "  bed"}), ""},
        {{Kind::answer, {"room", "  bed"}}, answer({"room"}), "answered room, expected room |   bed"},
        {{Kind::answer, {"error: no share is waiting"}}, Reply::error("no share is waiting"), ""},
        {{Kind::answer, {"error: no share is waiting"}},
         answer({"error: no share is waiting"}),
         "answered error: no share is waiting, expected error: no share is waiting"},
        {{Kind::contains, {"sofa"}}, answer({"room", "  sofa_1"}), ""},
        {{Kind::contains, {"sofa"}}, answer({"room"}), "answered room, expected an answer containing sofa"},
        {{Kind::contains, {"sofa"}},
         Reply::error("no sofa"),
         "answered error: no sofa, expected an answer containing sofa"},
        {{Kind::contains, {"error: pref-set"}}, Reply::error("pref-set int takes a whole number"), ""},
    };
    for (const auto& c : cases) {
        // No mismatch becomes the empty string, so rows that agree and rows that differ share one
        // comparison.
        std::string why = app::mismatch(c.expectation, c.reply).value_or("");
        EXPECT_EQ(why, c.mismatch) << c.reply.lines.front();
    }
}

}  // namespace
