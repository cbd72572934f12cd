#pragma once
// A writer in a child process of its own, for the tests that kill one in the middle of its writes and
// then look at what it left: the child runs its body with the writing end of a pipe, through which it
// tells the parent how far it got; the parent reads the other end, kills the child when it likes and
// waits for its end.
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

class ForkedWriter {
  public:
    // The child exits with 0 once the body returns, unless the body ends it first. A child that is still
    // running when the writer goes is killed.
    explicit ForkedWriter(const std::function<void(int to_parent)>& body) {
        int ends[2];
        if (pipe(ends) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            close(ends[0]);
            body(ends[1]);
            _exit(0);
        }
        close(ends[1]);
        if (child_ < 0) {
            close(ends[0]);
            return;
        }
        from_child_ = ends[0];
    }
    ~ForkedWriter() {
        if (running()) {
            kill();
            wait();
        }
        if (from_child_ >= 0) close(from_child_);
    }
    ForkedWriter(const ForkedWriter&) = delete;
    ForkedWriter& operator=(const ForkedWriter&) = delete;

    // False where the pipe or the fork failed: there is no child.
    bool started() const { return from_child_ >= 0; }
    int from_child() const { return from_child_; }

    void kill() const {
        if (running()) ::kill(child_, SIGKILL);
    }
    // The child's wait status once it has ended; nullopt where there is no child to wait for.
    std::optional<int> wait() {
        if (!running()) return std::nullopt;
        int status = 0;
        const bool reaped = waitpid(child_, &status, 0) == child_;
        child_ = -1;
        return reaped ? std::optional(status) : std::nullopt;
    }

  private:
    bool running() const { return from_child_ >= 0 && child_ > 0; }

    pid_t child_ = -1;
    int from_child_ = -1;
};
