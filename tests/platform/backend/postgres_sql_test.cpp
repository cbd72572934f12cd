/*
 * Checks that numbered_parameters turns the ? placeholders into $1, $2 and so on, left to right,
 * and leaves a ? inside a quoted literal alone.
 */
#include <gtest/gtest.h>

#include "platform/backend/PostgresDatabase.h"

namespace backend {
namespace {

TEST(PostgresSql, ParametersAreNumberedInOrderOutsideQuotedLiterals) {
    // In the fourth case the doubled quote in it''s does not end the literal, so the ? after it
    // stays and c gets $2.
    const struct {
        const char* sqlite;
        const char* postgres;
    } cases[] = {
        {"SELECT 1", "SELECT 1"},
        {"SELECT value FROM settings WHERE key = ?", "SELECT value FROM settings WHERE key = $1"},
        {"INSERT INTO t (a, b, c) VALUES (?, ?, ?)", "INSERT INTO t (a, b, c) VALUES ($1, $2, $3)"},
        {"SELECT '?' FROM t WHERE a = ? AND b = 'it''s ?' AND c = ?",
         "SELECT '?' FROM t WHERE a = $1 AND b = 'it''s ?' AND c = $2"},
        {"SELECT ? LIMIT ? OFFSET ?", "SELECT $1 LIMIT $2 OFFSET $3"},
    };
    for (const auto& c : cases) EXPECT_EQ(numbered_parameters(c.sqlite), c.postgres) << c.sqlite;
}

}  // namespace
}  // namespace backend
