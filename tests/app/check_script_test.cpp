/*
 * Runs short scripts through app::check_script against a fake game and compares the exit code and
 * the printed text. Every test goes through run, which feeds the script from a string and collects
 * the output in another. In a script, "->" asks for an exact answer, "~>" for one that contains
 * the text, and no arrow for plain success. After a bare "->", the lines starting with "|" spell
 * out an answer of several lines.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/driver/ScriptDriver.h"

namespace {

using app::Reply;

// A game that answers from a fixed table; "crash" ends its process.
std::optional<Reply> ask_fake_game(const std::string& command) {
    static const std::map<std::string, Reply> answers = {
        {"scene", Reply::value("home")},
        {"tap close_button", Reply::ok()},
        {"tap gone", Reply::error("no object named gone")},
        {"tree room", {Reply::Kind::value, {"room", "  bed"}}},
        {"background 600", Reply::quit()},
    };
    auto it = answers.find(command);
    // No answer means that the process has ended. A command missing from the table, including a
    // mistyped one, therefore reads as a crash.
    if (it == answers.end()) return std::nullopt;
    return it->second;
}

struct Run {
    int code;
    std::string printed;
};

Run run(const std::string& script_text) {
    std::istringstream script(script_text);
    std::ostringstream out;
    int code = app::check_script(script, out, ask_fake_game);
    return {code, out.str()};
}

// Only the first space after the bar is dropped, so "|   bed" expects "  bed" with its
// indentation. An expected error counts as a met line.
TEST(CheckScript, PrintsEachAnswerAndEndsWellWhenAllMeetTheirLines) {
    auto r =
        run("scene -> home\ntap close_button\ntree room ->\n| room\n|   bed\ntap gone -> error: no object "
            "named gone\n"
            "scene ~> ho\n");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.printed, "home\nok\nroom\n  bed\nerror: no object named gone\nhome\n");
}

TEST(CheckScript, TheFirstLineThatFailsIsNamedAndEndsTheRun) {
    struct Case {
        std::string script, last_line;
    };
    const Case cases[] = {
        {"# a note\nscene -> home\n\nscene -> walk\nscene\n",
         "error: line 4: scene: answered home, expected walk"},
        {"tap gone\nscene\n",
         "error: line 1: tap gone: answered error: no object named gone, expected success"},
        {"scene -> error: no scene\n", "error: line 1: scene: answered home, expected error: no scene"},
        {"tree room ->\n| room\n| sofa\nscene\n",
         "error: line 1: tree room: answered room |   bed, expected room | sofa"},
        {"crash\nscene\n", "error: line 1: crash: the game process ended"},
        {"scene\n| home\n", "error: line 2: | home: a | line belongs under a command ending in ->"},
        {"background 600\n", "error: line 1: background 600: answered quit, expected success"},
        {"background 600 -> quit\n# after it\nscene -> home\n",
         "error: line 3: scene: not run, the game has quit"},
    };
    for (const auto& c : cases) {
        auto r = run(c.script);
        EXPECT_EQ(r.code, 1) << c.script;
        std::string printed = r.printed;
        // The final newline has to go first, or the search below would find it and leave an empty
        // last line. With a single line the search finds nothing, and npos + 1 wraps to 0, which
        // takes the whole text.
        if (!printed.empty()) printed.pop_back();
        EXPECT_EQ(printed.substr(printed.rfind('\n') + 1), c.last_line) << c.script;
    }
}

// Comments may follow the quit; a further command would fail as not run.
TEST(CheckScript, TheGameQuittingWhereTheScriptSaysEndsItWell) {
    auto r = run("scene -> home\nbackground 600 -> quit\n# nothing after it\n");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.printed, "home\nquit\n");
}

}  // namespace
