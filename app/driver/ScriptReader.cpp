/*
 * Cuts script text into steps, pulling lines from the stream as a step needs them. next() skips to
 * a command line, splits it at its arrow and picks the expectation from the arrow's kind. An empty
 * -> hands over to read_answer_block, which finds the end of its block by reading one line too
 * far; that line waits in held_, and read_line gives it out before touching the stream again.
 */
#include "app/driver/ScriptReader.h"

namespace app {

namespace {

std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool is_block_line(const std::string& line) { return !line.empty() && line.front() == '|'; }

// Where the first " -> " or " ~> " (or either ending the line) stands.
size_t arrow_at(const std::string& line) {
    // In "say a -> b" the '>' is at 7 with '-' at 6 and a space at 5, so 6 is returned; "x->y" has
    // no space before and is passed over.
    for (size_t at = line.find('>'); at != std::string::npos; at = line.find('>', at + 1)) {
        if (at < 2 || line[at - 2] != ' ' || (line[at - 1] != '-' && line[at - 1] != '~')) continue;
        if (at + 1 == line.size() || line[at + 1] == ' ') return at - 1;
    }
    return std::string::npos;
}

}  // namespace

bool ScriptReader::read_line(std::string& line) {
    // A held line was trimmed and counted when first read, and line_number_ still names it.
    if (held_) {
        line = std::move(*held_);
        held_.reset();
        return true;
    }
    if (!std::getline(script_, line)) return false;
    ++line_number_;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = trimmed(line);
    return true;
}

std::optional<ScriptStep> ScriptReader::next() {
    std::string line;
    do {
        if (!read_line(line)) return std::nullopt;
    } while (line.empty() || line.front() == '#');

    ScriptStep step;
    // Taken now, because reading an answer block moves line_number_ on.
    step.line = line_number_;
    if (is_block_line(line)) {
        step.command = line;
        step.malformed = "a | line belongs under a command ending in ->";
        return step;
    }
    size_t arrow = arrow_at(line);
    // Without an arrow the position is npos, so substr takes the whole line.
    step.command = trimmed(line.substr(0, arrow));
    if (arrow == std::string::npos) return step;

    std::string text = trimmed(line.substr(arrow + 2));
    if (line[arrow] == '~') {
        step.expectation.kind = Expectation::Kind::contains;
        if (text.empty()) step.malformed = "~> needs the text the answer must hold";
    } else {
        step.expectation.kind = Expectation::Kind::answer;
        if (text.empty()) read_answer_block(step);
    }
    if (!text.empty()) step.expectation.lines.push_back(text);
    return step;
}

void ScriptReader::read_answer_block(ScriptStep& step) {
    std::string line;
    // "| a" adds "a" and a bare "|" adds an empty line. A blank or # line ends the block too.
    while (read_line(line)) {
        if (!is_block_line(line)) {
            held_ = std::move(line);
            return;
        }
        // "| " then the line as it is, leading spaces kept.
        step.expectation.lines.push_back(line.size() > 1 && line[1] == ' ' ? line.substr(2) : line.substr(1));
    }
}

}  // namespace app
