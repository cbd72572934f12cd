#pragma once
// A player who goes on reading while an attack runs beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "platform/backend/Client.h"
#include "tests/support/Answered.h"

namespace backend::testing {

// The 99th percentile of a player's signed-in reads, in milliseconds, made one after another until the
// attack has ended (and at least 50 of them).
inline double reads_p99_beside(Client& player, const std::function<void()>& attack) {
    std::atomic<bool> over = false;
    std::thread attacker([&] {
        attack();
        over = true;
    });
    std::vector<double> spent;
    while (!over || spent.size() < 50) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(settled(player, player.get_user_info()).is_success());
        spent.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    attacker.join();
    std::sort(spent.begin(), spent.end());
    return spent[spent.size() * 99 / 100];
}

}  // namespace backend::testing
