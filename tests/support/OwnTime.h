#pragma once
// How long a span of the calling thread took of its own: the real time less what the thread spent
// waiting for a processor (Linux's /proc/thread-self/schedstat). A machine busy with other work then
// does not make a step look slow, while a step that waits for something (a socket, a lock, another
// thread) still does.
#include <chrono>
#include <cstdio>

class OwnTime {
  public:
    OwnTime() : start_(std::chrono::steady_clock::now()), queued_(queued()) {}

    std::chrono::nanoseconds elapsed() const {
        const auto now = std::chrono::steady_clock::now();
        return now - start_ - (queued() - queued_);
    }

  private:
    // The time this thread has waited for a processor so far; none where the system does not say.
    static std::chrono::nanoseconds queued() {
        long long running = 0, waiting = 0;
        if (FILE* file = std::fopen("/proc/thread-self/schedstat", "r")) {
            if (std::fscanf(file, "%lld %lld", &running, &waiting) != 2) waiting = 0;
            std::fclose(file);
        }
        return std::chrono::nanoseconds(waiting);
    }

    std::chrono::steady_clock::time_point start_;
    std::chrono::nanoseconds queued_;
};
