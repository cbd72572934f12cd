#pragma once
// The slow password hashes, made on a few worker threads of their own: however many logins and
// sign-ups arrive at once, hashing keeps at most `workers` cores busy, and at most `workers` +
// `max_waiting` callers wait for a hash; one more is refused at once with "503". A server gives fewer
// workers than it has network threads and no waiting places, so password calls can never hold every
// network thread.
//
// Threads: any thread may ask; it waits for its own hash only.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/Secrets.h"

namespace backend {

class PasswordHasher {
  public:
    PasswordHasher(int workers, size_t max_waiting, int rounds = password_rounds);
    ~PasswordHasher();
    PasswordHasher(const PasswordHasher&) = delete;
    PasswordHasher& operator=(const PasswordHasher&) = delete;

    // Hashes made with the hasher's count of rounds; a stored hash of another count checks as outdated.
    std::string hash(const std::string& salt, const std::string& password);
    PasswordCheck check(const std::string& salt, const std::string& password, const std::string& stored);
    int rounds() const { return rounds_; }

  private:
    // Runs the work on a worker and waits for it; "503" when the queue is full.
    void run(const std::function<void()>& work);
    void serve();

    const size_t most_in_flight_;
    const int rounds_;
    size_t in_flight_ = 0;
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace backend
