/*
 * Compares a command's reply with what the script line expected and, on a mismatch, words the
 * difference as a single line. mismatch is the entry point: it asks meets for the verdict and
 * builds text only when that fails. Whether failure was expected is read from the expected text
 * itself through expects_error.
 */
#include "app/driver/Expectation.h"

namespace app {

namespace {

// Several lines read as one, so that a mismatch stays one line.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        if (!text.empty()) text += " | ";
        text += line;
    }
    return text;
}

// No lines and one empty line count as the same, since a command with nothing to say may answer
// with a single empty value.
bool is_empty(const std::vector<std::string>& lines) {
    return lines.empty() || (lines.size() == 1 && lines.front().empty());
}

bool meets(const Expectation& expectation, const Reply& reply) {
    bool failed = reply.kind == Reply::Kind::error;
    switch (expectation.kind) {
        case Expectation::Kind::success:
            // A quit is not a value, so a line with no written expectation fails when the game
            // quits.
            return reply.kind == Reply::Kind::value;
        case Expectation::Kind::answer:
            // The kind is checked before the text, so an ordinary value that happens to read
            // "error: x" does not meet an expected error. A quit is not an error here, so an
            // expected "quit" can match it.
            if (failed != expectation.expects_error()) return false;
            return is_empty(expectation.lines) ? is_empty(reply.lines) : reply.lines == expectation.lines;
        case Expectation::Kind::contains:
            if (failed != expectation.expects_error()) return false;
            for (const auto& line : reply.lines) {
                // The text must lie within one line, as lines are searched one by one. A contains
                // expectation must hold at least one line, because front() is read unchecked.
                if (line.find(expectation.lines.front()) != std::string::npos) return true;
            }
            return false;
    }
    return false;
}

std::string described(const Expectation& expectation) {
    switch (expectation.kind) {
        case Expectation::Kind::success:
            return "success";
        case Expectation::Kind::answer:
            return is_empty(expectation.lines) ? "an empty answer" : joined(expectation.lines);
        case Expectation::Kind::contains:
            return "an answer containing " + expectation.lines.front();
    }
    return {};
}

}  // namespace

bool Expectation::expects_error() const {
    // Searching backwards from position 0 tests the prefix only: "error: no such file" counts, "an
    // error: x" does not.
    return kind != Kind::success && !lines.empty() && lines.front().rfind("error:", 0) == 0;
}

std::optional<std::string> mismatch(const Expectation& expectation, const Reply& reply) {
    if (meets(expectation, reply)) return std::nullopt;
    std::string answered = is_empty(reply.lines) ? "nothing" : joined(reply.lines);
    return "answered " + answered + ", expected " + described(expectation);
}

}  // namespace app
