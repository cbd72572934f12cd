// A PostgreSQL store whose server ended its connections (a restart, an operator's terminate) answers
// the next calls on a new connection instead of failing them.
#include <gtest/gtest.h>

#include <chrono>
#include <pqxx/pqxx>
#include <thread>

#include "BackendFixture.h"
#include "tests/support/Answered.h"

namespace backend::testing {
namespace {

using StoreReconnectTest = BackendFixture;

// Ends every connection the service holds and waits, bounded, until the server has let them go.
bool end_the_services_connections(const StoreChoice& store) {
    pqxx::connection server(store.postgres);
    pqxx::nontransaction work(server);
    const std::string mine = work.quote("fenlowe/" + store.schema);
    const std::string theirs = "FROM pg_stat_activity WHERE application_name = " + mine;
    if (work.exec("SELECT pg_terminate_backend(pid) " + theirs).empty()) return false;
    for (int tries = 0; tries < 250; ++tries) {
        if (work.exec("SELECT 1 " + theirs).empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST_F(StoreReconnectTest, CallsAfterTheServerEndedTheConnectionsAreAnswered) {
    if (!store_.is_postgres()) GTEST_SKIP() << "a SQLite store has no server to lose";
    Client& bori = player("Bori");
    ASSERT_TRUE(settled(bori, bori.insert_row("save_data", {{"value", 1}})).is_success());
    ASSERT_TRUE(end_the_services_connections(store_.choice()));

    // A read on its own, then a write transaction, each the first on its connection since.
    EXPECT_EQ(settled(bori, bori.get_user_by_nickname("Bori")).status_code, "200");
    ASSERT_TRUE(end_the_services_connections(store_.choice()));
    Result written = settled(bori, bori.insert_row("save_data", {{"value", 2}}));
    EXPECT_TRUE(written.is_success()) << written.status_code << " " << written.message;
    EXPECT_EQ(service_->tables().all_rows("save_data").size(), 2u);
}

}  // namespace
}  // namespace backend::testing
