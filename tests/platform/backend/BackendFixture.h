#pragma once
// A service on a fresh data folder with a manual clock, and signed-in
// clients on it. The service's store is the one TestStore picks.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "platform/backend/Client.h"
#include "platform/backend/InProcessTransport.h"
#include "platform/backend/Service.h"
#include "tests/platform/backend/TestStore.h"
#include "tests/support/Answered.h"

namespace backend::testing {

// 2025-03-10 12:00:00 UTC
constexpr int64_t start_time = 1741608000;

// Signs the client up as a guest with its install secret and gives it the nickname.
inline Client& signed_up(Client& client, const std::string& nickname) {
    EXPECT_TRUE(
        settled(client, client.custom_sign_up("guest-" + nickname, client.install_secret())).is_success());
    EXPECT_TRUE(settled(client, client.create_nickname(nickname)).is_success());
    return client;
}

// Polls until the condition holds, for at most five seconds: what another thread or server sends comes
// in its own time.
inline bool eventually(const std::function<void()>& poll, const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < give_up) {
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

class BackendFixture : public ::testing::Test {
  protected:
    BackendFixture() {
        std::random_device seed;
        folder_ = std::filesystem::temp_directory_path() / ("fenlowe-backend-" + std::to_string(seed()));
        std::filesystem::remove_all(folder_);
        service_ = make_service();
    }
    void SetUp() override {
        if (store_.skipped()) GTEST_SKIP() << *store_.skipped();
    }
    ~BackendFixture() override {
        clients_.clear();
        service_.reset();
        std::filesystem::remove_all(folder_);
    }

    Client& new_client() {
        stores_.push_back(std::make_unique<MemoryCredentialStore>());
        clients_.push_back(
            std::make_unique<Client>(std::make_unique<InProcessTransport>(*service_), *stores_.back()));
        return *clients_.back();
    }

    // A guest signed up with its install secret and a nickname.
    Client& player(const std::string& nickname) { return signed_up(new_client(), nickname); }

    // Closes every client and the service, and opens the service again on
    // the same folder, as a new run of the game would.
    void restart_service() {
        clients_.clear();
        service_.reset();
        service_ = make_service();
    }

    // Another service on the fixture's folder and store.
    std::unique_ptr<Service> make_service() {
        return std::make_unique<Service>(folder_, clock_, store_.choice());
    }

    TestStore store_;
    ManualClock clock_{start_time};
    std::filesystem::path folder_;
    std::unique_ptr<Service> service_;
    std::vector<std::unique_ptr<MemoryCredentialStore>> stores_;
    std::vector<std::unique_ptr<Client>> clients_;
};

}  // namespace backend::testing
