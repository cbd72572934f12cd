#pragma once
// A service database on a PostgreSQL server (libpqxx). Statements keep the
// "?" parameters of the SQLite text; each runs on its own outside a
// transaction, or inside the connection's open one. Transactions are
// serializable: they run side by side, and one whose reads another's writes
// would undo is ended by the server with a TransactionConflict, which
// Database::in_transaction runs again; so a check and the write after it
// hold across every connection and every server process on the database,
// as they do on SQLite, where transactions run one at a time. A commit
// returns once the server has made it durable. A connection the server
// ended is made again before the next statement or transaction; one lost
// inside a transaction fails that transaction.
#include <memory>
#include <pqxx/connection>
#include <pqxx/result>
#include <pqxx/transaction>
#include <string>
#include <vector>

#include "platform/backend/Database.h"

namespace backend {

class PostgresDatabase : public Database {
  public:
    // connection: a libpq connection text ("host=127.0.0.1 port=5432
    // dbname=fenlowe"); schema: the schema that holds the service's tables,
    // made when missing. Throws DatabaseError when the server refuses.
    PostgresDatabase(const std::string& connection, const std::string& schema);
    ~PostgresDatabase() override;

    Engine engine() const override { return Engine::postgres; }
    void execute_script(const std::string& sql) override;
    Statement prepare(const std::string& sql) override;
    int64_t changes() const override { return changes_; }
    // One advisory lock of the schema.
    void hold_schema_lock() override;

    // Runs one statement with its parameters (NULL for a null pointer).
    pqxx::result run(const std::string& sql, const std::vector<const char*>& parameters);

  protected:
    void begin() override;
    void commit() override;
    void rollback() override;

  private:
    void connect();
    void reopen_if_dropped();

    std::string connection_text_, schema_;
    std::unique_ptr<pqxx::connection> connection_;
    using Transaction = pqxx::transaction<pqxx::isolation_level::serializable>;
    std::unique_ptr<Transaction> transaction_;
    int64_t changes_ = 0;
};

// The SQL text with its "?" parameters written "$1", "$2", ... as
// PostgreSQL numbers them; a "?" inside a quoted literal stays.
std::string numbered_parameters(const std::string& sql);

}  // namespace backend
