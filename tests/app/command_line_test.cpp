/*
 * Starts the real executables through the shell and checks what their command lines answer: exit
 * code, standard output and standard error. Each test lists its cases in a table and passes them
 * to check, which calls run and applies one of two rules. A successful case prints its help on
 * standard output and nothing on the other stream. A refused one prints exactly one line on
 * standard error and nothing on standard output.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

struct Outcome {
    // Real exit codes are 0 to 255, so -1 marks a run that did not end by exiting.
    int code = -1;
    std::string out, err;
};

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts line ends, so an error message without its final newline would count as 0 lines and fail
// the check.
size_t line_count(const std::string& text) {
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

// Runs an executable with arguments (quoted by the caller), standard input
// closed, and keeps what it prints on each stream.
Outcome run(const std::string& executable, const std::string& arguments) {
    // Each stream goes to a file of its own, so the two can be told apart. The folder has to last
    // until both are read back below.
    TempFolder streams;
    // The executable is not quoted, which lets a caller put an environment setting in front of it.
    std::string command = executable + " " + arguments + " </dev/null >'" + (streams / "out").string() +
                          "' 2>'" + (streams / "err").string() + "'";
    int status = std::system(command.c_str());
    Outcome o;
    // std::system returns a wait status, not the exit code itself, so the code has to be unpacked.
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = contents(streams / "out");
    o.err = contents(streams / "err");
    return o;
}

struct Case {
    std::string arguments;
    int code;
    std::string printed;  // what standard output starts with on --help, or the one error line holds
};

void check(const std::string& executable, const Case& c) {
    Outcome o = run(executable, c.arguments);
    EXPECT_EQ(o.code, c.code) << c.arguments;
    if (c.code == 0) {
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(o.out.rfind(c.printed, 0), 0u) << c.arguments << ": " << o.out;
        EXPECT_EQ(o.err, "") << c.arguments;
    } else {
        EXPECT_EQ(line_count(o.err), 1u) << c.arguments << ": " << o.err;
        EXPECT_NE(o.err.find(c.printed), std::string::npos) << c.arguments << ": " << o.err;
        EXPECT_EQ(o.out, "") << c.arguments;
    }
}

TEST(CommandLine, TheGameHelpsOnStandardOutputAndRefusesAnUnknownOptionInOneLine) {
    TempFolder data;
    // A temporary data folder keeps these runs away from a player's own data. The quotes allow for
    // spaces in its path.
    const std::string data_dir = "--data-dir '" + data.path().string() + "' ";
    const Case cases[] = {
        {"--help", 0, "usage: fenlowe "},
        {"-h", 0, "usage: fenlowe "},
        {data_dir + "--headless --help", 0, "usage: fenlowe "},
        {data_dir + "--bogus", 2, "unknown option --bogus"},
        {data_dir + "play", 2, "unknown option play"},
        {data_dir + "--seed many", 2, "--seed takes a whole number"},
        {data_dir + "--backend 127.0.0.1", 2, "--backend takes HOST:PORT"},
        {data_dir + "--backend :37000", 2, "--backend takes HOST:PORT"},
        {data_dir + "--backend wss://:37000", 2, "--backend takes HOST:PORT"},
        {data_dir + "--backend 127.0.0.1:37000,", 2, "--backend takes HOST:PORT"},
        {data_dir + "--backend wss://127.0.0.1:37000,ws://127.0.0.1:37001", 2, "--backend takes HOST:PORT"},
        {data_dir + "--backend 127.0.0.1:37000 --backend-ca ca.pem", 2,
         "--backend-ca goes with a wss:// backend"},
        {data_dir + "--script", 2, "--script needs a value"},
        {data_dir + "--script '" + (data / "missing.script").string() + "'", 2, "cannot read"},
    };
    for (const auto& c : cases) check(FENLOWE_GAME, c);
    // The address can also come from the environment; the error then names the variable instead of
    // the option.
    check("FENLOWE_BACKEND=nowhere " + std::string(FENLOWE_GAME),
          {data_dir, 2, "FENLOWE_BACKEND takes HOST:PORT"});
}

TEST(CommandLine, TheBackendToolHelpsOnStandardOutputAndRefusesAnUnknownCommandInOneLine) {
#ifndef FENLOWE_BACKEND_TOOL
    GTEST_SKIP() << "the operator tool is not part of this build";
#else
    TempFolder data;
    const std::string folder = "--data '" + data.path().string() + "' ";
    // Code 2 is for a command line that is wrong in itself. Code 1 is for one that reads well but
    // cannot be carried out, such as a server command without an operator key.
    const Case cases[] = {
        {"--help", 0, "usage: fenlowe-backend "},
        {folder + "--help", 0, "usage: fenlowe-backend "},
        {folder + "nonsense", 2, "unknown command nonsense"},
        {"--bogus", 2, "unknown option --bogus"},
        {folder + "--bogus players", 2, "unknown option --bogus"},
        {"players", 2, "--data FOLDER"},
        {folder, 2, "no command"},
        {folder + "seed", 2, "seed"},
        {folder + "--server 127.0.0.1 players", 2, "--server takes HOST:PORT"},
        {folder + "--server 127.0.0.1:1 players", 1, "no operator key"},
        {folder + "serve --port 70000", 2, "--port takes 0 to 65535"},
        {folder + "serve --listen", 2, "unknown option --listen"},
        {folder + "serve --per-address 0", 2, "--per-address takes 1 to 100000"},
        {folder + "serve --tls-cert server.crt", 2, "--tls-cert and --tls-key go together"},
        {folder + "--server 127.0.0.1:1 --server-ca ca.pem players", 2,
         "--server-ca goes with --server wss://"},
        // A public interface only when the operator says so, and over TLS unless it says it may be read.
        {folder + "serve --address 0.0.0.0 --port 0", 1, "not a loopback address"},
        {folder + "serve --address 0.0.0.0 --port 0 --public", 1, "serve it over TLS"},
    };
    for (const auto& c : cases) check(FENLOWE_BACKEND_TOOL, c);
    // Calls run directly because only the exit code matters here: listing the players of a new,
    // empty folder succeeds.
    EXPECT_EQ(run(FENLOWE_BACKEND_TOOL, folder + "players").code, 0);
#endif
}

}  // namespace
