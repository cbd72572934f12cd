// A process killed with SIGKILL in the middle of writes from several
// threads: once the service opens again, every write it acknowledged is
// there, row by row, and no row holds more than the one write that was
// committed but not yet acknowledged.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <thread>

#include "BackendFixture.h"
#include "tests/support/Answered.h"
#include "tests/support/ForkedWriter.h"

namespace backend::testing {
namespace {

using DurabilityTest = BackendFixture;

constexpr int writers = 4;
constexpr int acks_before_kill = 120;

// In the child: each writer inserts one row at a time and counts its value up, telling the parent
// "ROW VALUE" after every acknowledged write. Never returns.
[[noreturn]] void write_until_killed(Service& service, int ack_pipe) {
    std::vector<std::thread> running;
    for (int w = 0; w < writers; ++w) {
        running.emplace_back([&service, ack_pipe, w] {
            MemoryCredentialStore device;
            Client client(std::make_unique<InProcessTransport>(service), device);
            if (!settled(client,
                         client.custom_sign_up("writer-" + std::to_string(w), client.install_secret()))
                     .is_success())
                _exit(3);
            auto ack = [&](const std::string& row, int value) {
                std::string line = row + " " + std::to_string(value) + "\n";
                if (write(ack_pipe, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
            };
            for (;;) {
                std::string row =
                    settled(client, client.insert_row("save_data", {{"value", 0}})).row_in_date();
                if (row.empty()) _exit(5);
                ack(row, 0);
                for (int value = 1; value <= 3; ++value) {
                    if (!settled(client, client.update_row("save_data", row, client.account_in_date(),
                                                           {{"value", value}}))
                             .is_success())
                        _exit(6);
                    ack(row, value);
                }
            }
        });
    }
    for (auto& thread : running) thread.join();
    _exit(7);
}

TEST_F(DurabilityTest, EveryAcknowledgedWriteOutlivesAKillMidWrites) {
    service_.reset();
    ForkedWriter writer([&](int acks) {
        // The writers write as fast as the store lets them, far past an account's quotas.
        ServiceSettings unbounded;
        unbounded.quotas = {0, 0, 0};
        Service service(folder_, clock_, store_.choice(), unbounded);
        write_until_killed(service, acks);
    });
    ASSERT_TRUE(writer.started());
    std::string acks;
    char buffer[4096];
    auto lines = [&] { return std::count(acks.begin(), acks.end(), '\n'); };
    while (lines() < acks_before_kill) {
        ssize_t got = read(writer.from_child(), buffer, sizeof buffer);
        if (got <= 0) break;
        acks.append(buffer, static_cast<size_t>(got));
    }
    writer.kill();
    const int status = writer.wait().value_or(0);
    // What the child acknowledged before it died is still in the pipe.
    for (ssize_t got; (got = read(writer.from_child(), buffer, sizeof buffer)) > 0;)
        acks.append(buffer, static_cast<size_t>(got));
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended by itself: " << status;
    ASSERT_GE(lines(), acks_before_kill);

    std::map<std::string, int> acknowledged;  // row id -> its last acknowledged value
    std::istringstream read_back(acks.substr(0, acks.rfind('\n')));
    for (std::string row, value; read_back >> row >> value;) acknowledged[row] = std::stoi(value);

    service_ = make_service();
    std::map<std::string, int> stored;
    for (const auto& row : service_->tables().all_rows("save_data"))
        stored[row["inDate"]["S"]] = std::stoi(row["value"]["N"].get<std::string>());
    for (const auto& [row, value] : acknowledged) {
        SCOPED_TRACE(row);
        ASSERT_EQ(stored.count(row), 1u);
        EXPECT_GE(stored[row], value);
        EXPECT_LE(stored[row], value + 1);
    }
    // Beyond the acknowledged rows, at most each writer's one unacknowledged insert.
    EXPECT_LE(stored.size(), acknowledged.size() + writers);
}

}  // namespace
}  // namespace backend::testing
