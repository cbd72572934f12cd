#pragma once
// One prepared statement of a service database with bound parameters.
// Parameters are written "?" and numbered from 1 in the order given to
// bind(), whichever engine runs the statement.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace backend {

class DatabaseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A transaction the database ended because another one ran beside it in a way no order of the two
// could give (or because they waited for each other): it changed nothing, and running it again is safe.
class TransactionConflict : public DatabaseError {
  public:
    using DatabaseError::DatabaseError;
};

// What a database engine does for a Statement.
class StatementEngine {
  public:
    virtual ~StatementEngine() = default;
    virtual void bind_text(std::string_view text) = 0;
    virtual void bind_integer(int64_t number) = 0;
    virtual void bind_real(double number) = 0;
    virtual void bind_null() = 0;
    virtual bool step() = 0;
    virtual bool is_null(int column) const = 0;
    virtual std::string text(int column) const = 0;
    virtual int64_t integer(int column) const = 0;
    virtual double real(int column) const = 0;
};

class Statement {
  public:
    explicit Statement(std::unique_ptr<StatementEngine> engine) : engine_(std::move(engine)) {}

    Statement& bind(std::string_view text) {
        engine_->bind_text(text);
        return *this;
    }
    Statement& bind(const char* text) { return bind(std::string_view(text)); }
    Statement& bind(const std::string& text) { return bind(std::string_view(text)); }
    Statement& bind(int64_t number) {
        engine_->bind_integer(number);
        return *this;
    }
    Statement& bind(int number) { return bind(static_cast<int64_t>(number)); }
    Statement& bind(double number) {
        engine_->bind_real(number);
        return *this;
    }
    Statement& bind(std::nullopt_t) {
        engine_->bind_null();
        return *this;
    }

    // Steps once: true while a row is available.
    bool step() { return engine_->step(); }
    // Runs a statement that returns no rows.
    void run() {
        while (step()) {
        }
    }

    // A NULL reads as "" and 0.
    std::string text(int column) const { return engine_->text(column); }
    std::optional<std::string> optional_text(int column) const {
        if (engine_->is_null(column)) return std::nullopt;
        return text(column);
    }
    int64_t integer(int column) const { return engine_->integer(column); }
    double real(int column) const { return engine_->real(column); }

  private:
    std::unique_ptr<StatementEngine> engine_;
};

}  // namespace backend
