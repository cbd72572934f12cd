#pragma once
// A connection to a service database, whichever engine holds it (SQLite by
// default, PostgreSQL for an operator who outgrows one file). A write is
// durable once its transaction commits, so a killed process keeps every
// answer it gave. Every statement binds its values; SQL text never carries
// data. One connection serves one thread at a time.
#include <string>
#include <type_traits>

#include "platform/backend/Statement.h"

namespace backend {

class Database {
  public:
    enum class Engine { sqlite, postgres };

    virtual ~Database() = default;
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    virtual Engine engine() const = 0;
    // For schema text only: never pass data through here.
    virtual void execute_script(const std::string& sql) = 0;
    virtual Statement prepare(const std::string& sql) = 0;
    // Rows the last statement changed.
    virtual int64_t changes() const = 0;

    // Runs work inside one transaction: committed when it returns, rolled
    // back when it throws. Nested calls join the outer transaction. Write
    // transactions of one database behave as if they ran one at a time,
    // across connections and processes, so what a transaction read still
    // holds when it commits: SQLite runs them one at a time, PostgreSQL side
    // by side and serializable, and one the server ends for a conflict
    // (TransactionConflict) is rolled back and run again, so `work` must
    // keep its state inside itself. Past max_attempts the conflict is thrown.
    static constexpr int max_attempts = 20;
    template <typename Work>
    auto in_transaction(Work&& work) -> decltype(work()) {
        if (depth_ > 0) return work();
        for (int attempt = 1;; ++attempt) {
            try {
                return run_once(work);
            } catch (const TransactionConflict&) {
                if (attempt >= max_attempts) throw;
                wait_before_retry(attempt);
            }
        }
    }

    // Inside a transaction: holds every other transaction that asks for it back until this one ends,
    // in any process (schema changes, which must not run side by side). SQLite's transactions run one
    // at a time already.
    virtual void hold_schema_lock() {}

  protected:
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;

  private:
    template <typename Work>
    auto run_once(Work& work) -> decltype(work()) {
        begin();
        ++depth_;
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                --depth_;
                commit();
            } else {
                auto result = work();
                --depth_;
                commit();
                return result;
            }
        } catch (...) {
            if (depth_ > 0) --depth_;
            rollback();
            throw;
        }
    }
    // A short, growing, jittered pause, so that two conflicting transactions do not meet again.
    static void wait_before_retry(int attempt);

    int depth_ = 0;
};

}  // namespace backend
