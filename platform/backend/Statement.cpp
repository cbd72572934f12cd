/*
 * Runs a single SQLite statement directly on a connection: it is compiled on construction, takes
 * its parameters in order, and is then stepped row by row. Columns are read straight from the
 * statement, so they are those of the row last stepped to. Failures while compiling, binding or
 * stepping become a DatabaseError with the connection's message.
 */
#include "platform/backend/Statement.h"

#include <sqlite3.h>

namespace backend {

namespace {
void check(sqlite3* db, int code) {
    if (code != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(db));
}
}  // namespace

Statement::Statement(sqlite3* db, const std::string& sql) : db_(db) {
    check(db_, sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr));
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), next_parameter_(other.next_parameter_) {
    // Leaves the source with nothing to finalize; finalizing null does nothing, so the statement
    // is freed once.
    other.stmt_ = nullptr;
}

Statement& Statement::bind(std::string_view text) {
    check(db_, sqlite3_bind_text(stmt_, next_parameter_++, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bind(int64_t number) {
    check(db_, sqlite3_bind_int64(stmt_, next_parameter_++, number));
    return *this;
}

Statement& Statement::bind(double number) {
    check(db_, sqlite3_bind_double(stmt_, next_parameter_++, number));
    return *this;
}

Statement& Statement::bind(std::nullopt_t) {
    check(db_, sqlite3_bind_null(stmt_, next_parameter_++));
    return *this;
}

bool Statement::step() {
    int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    throw DatabaseError(sqlite3_errmsg(db_));
}

void Statement::run() {
    // Rows, if there are any, are stepped over and dropped until the statement is done.
    while (step()) {
    }
}

std::string Statement::text(int column) const {
    const unsigned char* value = sqlite3_column_text(stmt_, column);
    if (!value) return {};
    return std::string(reinterpret_cast<const char*>(value),
                       static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::optional<std::string> Statement::optional_text(int column) const {
    // The type is asked first because text() gives an empty string for both a NULL and an empty
    // text.
    if (sqlite3_column_type(stmt_, column) == SQLITE_NULL) return std::nullopt;
    return text(column);
}

int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::real(int column) const { return sqlite3_column_double(stmt_, column); }

}  // namespace backend
