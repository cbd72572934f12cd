#pragma once
// Reads a driver script into its steps: one command a line (blank lines and
// lines starting with '#' skipped), each with what it must answer.
//
//   COMMAND                 must succeed: any answer but an error
//   COMMAND -> TEXT         must answer exactly TEXT ("error: ..." expects that failure)
//   COMMAND ->              must answer nothing, or the lines that follow it, each
//   | LINE                  written after "| " (a bare "|" is an empty line)
//   COMMAND ~> TEXT         some line of the answer must hold TEXT
//
// The first " -> " or " ~> " on a line ends its command. A line reads on
// demand, so the driver answers a typed command at once; only "COMMAND ->"
// looks at the lines after it.
#include <istream>
#include <optional>
#include <string>

#include "app/driver/Expectation.h"

namespace app {

struct ScriptStep {
    int line = 0;  // where the command stands in the script, counting from 1
    std::string command;
    Expectation expectation;
    std::string malformed;  // why the line is not a step; empty when it is one
};

class ScriptReader {
  public:
    explicit ScriptReader(std::istream& script) : script_(script) {}

    // The next step, or nullopt at the end of the script.
    std::optional<ScriptStep> next();

  private:
    bool read_line(std::string& line);
    void read_answer_block(ScriptStep& step);

    std::istream& script_;
    int line_number_ = 0;
    std::optional<std::string> held_;  // a line read past a block, not yet taken
};

}  // namespace app
