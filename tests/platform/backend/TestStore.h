#pragma once
// The store a backend test runs on. SQLite unless FENLOWE_BACKEND_STORE is
// "postgres"; then the PostgreSQL server that FENLOWE_TEST_POSTGRES names
// (a libpq connection text; scripts/with-postgres.sh starts a throwaway
// one), in a schema of the test's own that goes when the test ends. Without
// a server the test skips, saying why.
#include <cstdlib>
#include <optional>
#include <pqxx/pqxx>
#include <random>
#include <string>
#include <vector>

#include "platform/backend/ServiceDatabase.h"

namespace backend::testing {

class TestStore {
  public:
    enum class Engine { as_told, postgres };
    // postgres: PostgreSQL whatever FENLOWE_BACKEND_STORE says, for what only it can do (servers sharing
    // one store).
    explicit TestStore(Engine engine = Engine::as_told) {
        const char* wanted = std::getenv("FENLOWE_BACKEND_STORE");
        if (engine == Engine::as_told && (!wanted || std::string(wanted) != "postgres")) return;
        const char* server = std::getenv("FENLOWE_TEST_POSTGRES");
        if (!server || !*server) {
            skipped_ =
                "no PostgreSQL server: FENLOWE_TEST_POSTGRES is not set (scripts/with-postgres.sh sets it)";
            return;
        }
        std::random_device seed;
        choice_.postgres = server;
        choice_.schema = "test_" + std::to_string(seed()) + "_" + std::to_string(seed());
    }
    ~TestStore() {
        if (choice_.postgres.empty()) return;
        try {
            pqxx::connection server(choice_.postgres);
            pqxx::nontransaction drop(server);
            drop.exec("DROP SCHEMA IF EXISTS " + server.quote_name(choice_.schema) + " CASCADE");
        } catch (const std::exception&) {
            // A server gone at the end leaves a schema in a throwaway cluster.
        }
    }
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    const StoreChoice& choice() const { return choice_; }
    // The operator tool's options for this store; none for SQLite.
    std::vector<std::string> tool_options() const {
        if (!is_postgres()) return {};
        return {"--store", choice_.postgres, "--schema", choice_.schema};
    }
    bool is_postgres() const { return !choice_.postgres.empty(); }
    // Why a PostgreSQL case cannot run; nothing when it can.
    const std::optional<std::string>& skipped() const { return skipped_; }

  private:
    StoreChoice choice_;
    std::optional<std::string> skipped_;
};

}  // namespace backend::testing
