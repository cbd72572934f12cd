#include "platform/backend/PostgresDatabase.h"

#include <sys/socket.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <pqxx/pqxx>

namespace backend {

namespace {
// The one SQLite function the stores' SQL uses, for the paths they give it ($."column".S).
const char* const json_extract_function = R"sql(
CREATE OR REPLACE FUNCTION json_extract(doc TEXT, path TEXT) RETURNS TEXT LANGUAGE SQL IMMUTABLE AS
$$ SELECT (doc::jsonb -> split_part(path, '"', 2)) ->> split_part(path, '".', 2) $$;
CREATE OR REPLACE FUNCTION json_valid(doc TEXT) RETURNS BOOLEAN LANGUAGE plpgsql IMMUTABLE AS
$$ BEGIN PERFORM doc::jsonb; RETURN TRUE; EXCEPTION WHEN others THEN RETURN FALSE; END $$;
)sql";

class PostgresStatement : public StatementEngine {
  public:
    PostgresStatement(PostgresDatabase& db, const std::string& sql)
        : db_(db), sql_(numbered_parameters(sql)) {}

    void bind_text(std::string_view text) override {
        // PostgreSQL text holds no NUL; cutting the value short there would store another value.
        if (text.find('\0') != std::string_view::npos) throw DatabaseError("a text holds a NUL byte");
        parameters_.emplace_back(std::string(text));
    }
    void bind_integer(int64_t number) override { parameters_.emplace_back(std::to_string(number)); }
    void bind_real(double number) override {
        char buffer[32];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
        parameters_.emplace_back(std::string(buffer, end));
    }
    void bind_null() override { parameters_.emplace_back(std::nullopt); }

    bool step() override {
        if (!result_) {
            std::vector<const char*> values;
            for (const auto& parameter : parameters_)
                values.push_back(parameter ? parameter->c_str() : nullptr);
            result_ = db_.run(sql_, values);
            return result_->size() > 0;
        }
        if (row_ < result_->size()) ++row_;
        return row_ < result_->size();
    }

    bool is_null(int column) const override { return field(column).is_null(); }
    std::string text(int column) const override {
        auto value = field(column);
        return value.is_null() ? std::string() : std::string(value.c_str(), value.size());
    }
    int64_t integer(int column) const override {
        auto value = field(column);
        int64_t number = 0;
        std::from_chars(value.c_str(), value.c_str() + value.size(), number);
        return number;
    }
    double real(int column) const override {
        auto value = field(column);
        double number = 0;
        std::from_chars(value.c_str(), value.c_str() + value.size(), number);
        return number;
    }

  private:
    pqxx::field field(int column) const {
        if (!result_ || row_ >= result_->size() || column < 0 ||
            static_cast<pqxx::row::size_type>(column) >= result_->columns())
            throw DatabaseError("no such column in the current row");
        return (
            *result_)[static_cast<pqxx::result::size_type>(row_)][static_cast<pqxx::row::size_type>(column)];
    }

    PostgresDatabase& db_;
    std::string sql_;
    std::vector<std::optional<std::string>> parameters_;
    std::optional<pqxx::result> result_;
    pqxx::result::size_type row_ = 0;
};

// Whether the server has closed, or is closing, its side of an idle connection. A restart or an
// operator's terminate leaves a goodbye and then the end of the stream on the socket, which the library
// only notices when the next statement fails on it; a look at the socket tells without a round trip.
// Bytes no statement asked for on an idle line are that goodbye or, rarely, news of a changed setting:
// either way a new connection costs little.
bool server_closed(const pqxx::connection& connection) {
    const int socket = connection.sock();
    if (socket < 0) return true;
    char byte;
    if (recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0)
        return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
    return true;
}

template <typename Work>
auto translated(Work&& work) -> decltype(work()) {
    try {
        return work();
    } catch (const pqxx::sql_error& e) {
        // 40001: a serialization failure; 40P01: a deadlock. Either changed nothing and may run again.
        if (e.sqlstate() == "40001" || e.sqlstate() == "40P01") throw TransactionConflict(e.what());
        throw DatabaseError(e.what());
    } catch (const pqxx::failure& e) {
        // A commit the server refused for a conflict reaches the library as a plain failure.
        if (std::string_view(e.what()).find("could not serialize access") != std::string_view::npos)
            throw TransactionConflict(e.what());
        throw DatabaseError(e.what());
    }
}
}  // namespace

std::string numbered_parameters(const std::string& sql) {
    std::string numbered;
    int next = 1;
    bool quoted = false;
    for (char c : sql) {
        if (c == '\'') quoted = !quoted;
        if (c == '?' && !quoted)
            numbered += "$" + std::to_string(next++);
        else
            numbered += c;
    }
    return numbered;
}

PostgresDatabase::PostgresDatabase(const std::string& connection, const std::string& schema)
    : connection_text_(connection), schema_(schema) {
    if (schema_.empty()) throw DatabaseError("a PostgreSQL store needs a schema name");
    connect();
    in_transaction([&] {
        hold_schema_lock();
        run("CREATE SCHEMA IF NOT EXISTS " + connection_->quote_name(schema_), {});
        execute_script(json_extract_function);
    });
}

PostgresDatabase::~PostgresDatabase() = default;

void PostgresDatabase::connect() {
    translated([&] {
        connection_ = std::make_unique<pqxx::connection>(connection_text_);
        // Kept by the library across its own reconnects; the name tells an operator whose it is.
        connection_->set_variable("search_path", connection_->quote_name(schema_));
        connection_->set_variable("application_name", connection_->quote("fenlowe/" + schema_));
    });
}

void PostgresDatabase::reopen_if_dropped() {
    if (!connection_->is_open() || server_closed(*connection_)) connect();
}

pqxx::result PostgresDatabase::run(const std::string& sql, const std::vector<const char*>& parameters) {
    return translated([&] {
        // A connection the server dropped is made again at the next statement outside a transaction.
        if (!transaction_) reopen_if_dropped();
        pqxx::result result;
        if (transaction_) {
            result = transaction_->exec_params(sql, pqxx::prepare::make_dynamic_params(parameters));
        } else {
            pqxx::nontransaction once(*connection_);
            result = once.exec_params(sql, pqxx::prepare::make_dynamic_params(parameters));
        }
        changes_ = result.affected_rows();
        return result;
    });
}

void PostgresDatabase::execute_script(const std::string& sql) {
    translated([&] {
        if (!transaction_) reopen_if_dropped();
        if (transaction_) {
            transaction_->exec(sql);
        } else {
            pqxx::nontransaction once(*connection_);
            once.exec(sql);
        }
    });
}

Statement PostgresDatabase::prepare(const std::string& sql) {
    return Statement(std::make_unique<PostgresStatement>(*this, sql));
}

void PostgresDatabase::begin() {
    translated([&] {
        reopen_if_dropped();
        try {
            transaction_ = std::make_unique<Transaction>(*connection_);
        } catch (...) {
            transaction_.reset();
            throw;
        }
    });
}

void PostgresDatabase::hold_schema_lock() {
    translated([&] { transaction_->exec_params("SELECT pg_advisory_xact_lock(hashtext($1))", schema_); });
}

void PostgresDatabase::commit() {
    translated([&] {
        transaction_->commit();
        transaction_.reset();
    });
}

void PostgresDatabase::rollback() {
    if (!transaction_) return;
    try {
        transaction_->abort();
    } catch (const std::exception&) {
        // A connection lost mid-transaction has nothing left to roll back.
    }
    transaction_.reset();
}

}  // namespace backend
