/*
 * Runs both ends of the pipes between a script driver and the game process it starts. The
 * constructor spawns this same program with --serve, its standard input and output tied to two
 * pipes. On the game side serve_commands reads a command, runs it and writes a counted answer,
 * which ask reads back line by line before another command is sent. A pid_ above 0 means started
 * and not yet reaped, not that the game still lives: after ask returns nothing, the process is
 * still to be collected by kill, reap or the destructor.
 */
#include "app/driver/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/driver/CommandRunner.h"

extern char** environ;

namespace app {

namespace {

const char* kind_word(Reply::Kind kind) {
    switch (kind) {
        case Reply::Kind::value:
            return "value";
        case Reply::Kind::error:
            return "error";
        case Reply::Kind::quit:
            return "quit";
    }
    return "value";
}

}  // namespace

std::string escape_line_breaks(const std::string& line) {
    std::string escaped;
    for (char c : line) {
        if (c == '\n') {
            escaped += "\\n";
        } else if (c != '\r') {
            escaped += c;
        }
    }
    return escaped;
}

// Linux ties this signal to the thread that started the process, so that thread has to last as
// long as the game should.
void end_with_driver() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

int serve_commands(CommandRunner& runner, std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) {
        Reply reply = runner.run(line);
        out << kind_word(reply.kind) << ' ' << reply.lines.size() << '\n';
        // One answer line is one line on the wire: a text's own line breaks travel as "\n".
        for (const auto& l : reply.lines) out << escape_line_breaks(l) << '\n';
        // The driver blocks in ask until the whole answer is in, so an answer left in the stream's
        // buffer would keep both sides waiting for each other.
        out.flush();
        if (reply.kind == Reply::Kind::quit) return 0;
    }
    return 0;
}

GameProcess::GameProcess(std::vector<std::string> args) {
    // Close-on-exec, so that only the game holds its own ends: the command pipe then closes when the
    // driver goes.
    int in_pipe[2], out_pipe[2];
    if (pipe2(in_pipe, O_CLOEXEC) != 0) return;
    if (pipe2(out_pipe, O_CLOEXEC) != 0) {
        close(in_pipe[0]);
        close(in_pipe[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies dup2 makes lose close-on-exec, so of the two pipes the game keeps just these two
    // ends.
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);

    std::string self = "/proc/self/exe";
    args.insert(args.begin(), {"fenlowe", "--serve"});
    std::vector<char*> argv;
    // argv points into the strings of args, which must not change before posix_spawn has run.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in_pipe[0]);
    close(out_pipe[1]);
    if (rc != 0) {
        close(in_pipe[1]);
        close(out_pipe[0]);
        return;
    }
    pid_ = pid;
    to_game_ = in_pipe[1];
    from_game_ = out_pipe[0];
}

GameProcess::~GameProcess() { kill(); }

bool GameProcess::read_line(std::string& line) {
    for (;;) {
        if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
            line = buffer_.substr(0, nl);
            // One read may bring more than one line; what follows the break stays for the next
            // call.
            buffer_.erase(0, nl + 1);
            return true;
        }
        char chunk[4096];
        ssize_t n = read(from_game_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<size_t>(n));
    }
}

std::optional<Reply> GameProcess::ask(const std::string& line) {
    if (!running()) return std::nullopt;
    // The line itself must hold no line break, or the game would answer twice and later answers
    // would be taken for the wrong command.
    std::string message = line + "\n";
    size_t sent = 0;
    while (sent < message.size()) {
        ssize_t n = write(to_game_, message.data() + sent, message.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        sent += static_cast<size_t>(n);
    }
    std::string header;
    if (!read_line(header)) return std::nullopt;
    Command h(header);
    auto count = parse_whole(h.word(1));
    if (!count || *count < 0) return std::nullopt;
    Reply reply;
    reply.kind = h.word(0) == "error"  ? Reply::Kind::error
                 : h.word(0) == "quit" ? Reply::Kind::quit
                                       : Reply::Kind::value;
    for (long long i = 0; i < *count; ++i) {
        std::string l;
        if (!read_line(l)) return std::nullopt;
        reply.lines.push_back(std::move(l));
    }
    return reply;
}

void GameProcess::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    reap();
}

void GameProcess::reap() {
    if (pid_ <= 0) return;
    // Closed before the wait: a game still reading commands sees its input end and leaves
    // serve_commands, while waiting first could last for ever.
    close(to_game_);
    close(from_game_);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    to_game_ = from_game_ = -1;
}

}  // namespace app
