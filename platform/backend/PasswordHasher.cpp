/*
 * Callers block in run() while the worker threads, looping in serve(), take work from one queue in
 * order of arrival. hash() and check() pass closures that write to their own locals, which is
 * sound because run() returns only after the work has finished. One lock guards the queue, the
 * count in flight and the stop flag, and is released while hashing.
 */
#include "platform/backend/PasswordHasher.h"

#include <algorithm>
#include <exception>
#include <future>
#include <memory>

#include "platform/backend/CallError.h"

namespace backend {

PasswordHasher::PasswordHasher(int workers, size_t max_waiting, int rounds)
    : most_in_flight_(static_cast<size_t>(std::max(1, workers)) + max_waiting), rounds_(rounds) {
    for (int i = 0; i < std::max(1, workers); ++i) workers_.emplace_back([this] { serve(); });
}

PasswordHasher::~PasswordHasher() {
    {
        std::lock_guard held(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& worker : workers_) worker.join();
}

void PasswordHasher::serve() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock held(lock_);
            wake_.wait(held, [&] { return stopping_ || !queue_.empty(); });
            // Stopping alone does not end a worker: work still queued is run first, so its waiting
            // caller gets an answer.
            if (queue_.empty()) return;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        work();
    }
}

void PasswordHasher::run(const std::function<void()>& work) {
    // Shared with the worker, which may still be leaving it when the answer is already here.
    auto task = std::make_shared<std::packaged_task<void()>>(work);
    std::future<void> done = task->get_future();
    {
        std::lock_guard held(lock_);
        // Running and waiting work count alike: with 2 workers and max_waiting 0, a third caller
        // is refused.
        if (in_flight_ >= most_in_flight_)
            throw CallError("503", "the server is busy with logins: try again");
        ++in_flight_;
        queue_.emplace_back([task] { (*task)(); });
    }
    wake_.notify_one();
    done.wait();
    {
        std::lock_guard held(lock_);
        --in_flight_;
    }
    // Rethrows what the work threw, so it comes after the count is lowered; otherwise a failed
    // hash would keep its place for good.
    done.get();
}

std::string PasswordHasher::hash(const std::string& salt, const std::string& password) {
    std::string made;
    run([&] { made = password_hash(salt, password, rounds_); });
    return made;
}

PasswordCheck PasswordHasher::check(const std::string& salt, const std::string& password,
                                    const std::string& stored) {
    PasswordCheck checked;
    run([&] { checked = check_password(salt, password, stored, rounds_); });
    return checked;
}

}  // namespace backend
