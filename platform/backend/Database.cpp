/*
 * Sleeps a random time before a transaction is tried again: up to 3 ms after attempt 3, up to 10
 * ms from attempt 10 on.
 */
#include "platform/backend/Database.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace backend {

void Database::wait_before_retry(int attempt) {
    thread_local std::minstd_rand jitter{std::random_device{}()};
    const int most_microseconds = 1000 * std::min(attempt, 10);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, most_microseconds)(jitter)));
}

}  // namespace backend
