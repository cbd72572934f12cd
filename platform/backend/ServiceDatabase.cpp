/*
 * Creates the service's tables when the database opens, then offers a small key and value store on
 * top of the settings table. The row sequence is itself one of those settings, so it is read and
 * written through the same two methods as the others and continues after a restart.
 */
#include "platform/backend/ServiceDatabase.h"

#include <cstdint>

#include "engine/core/WholeNumber.h"
#include "engine/files/PrivateFile.h"

namespace backend {

namespace {
// Run at every opening, so each statement must be harmless when its table or index is already
// there. IF NOT EXISTS also leaves an existing table as it is: a column added here does not reach
// a database made earlier. UNIQUE lets many rows hold NULL, so accounts without a custom_id,
// nickname or provider do not collide. No foreign keys are declared, so deleting an account's row
// removes nothing from the other tables.
const char* const schema = R"sql(
CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS accounts (
    in_date TEXT PRIMARY KEY,
    seq INTEGER NOT NULL,
    uid TEXT NOT NULL UNIQUE,
    custom_id TEXT UNIQUE,
    password_salt TEXT,
    password_hash TEXT,
    provider TEXT,
    subject TEXT,
    nickname TEXT UNIQUE,
    country TEXT,
    push_registered INTEGER NOT NULL DEFAULT 0,
    night_push INTEGER NOT NULL DEFAULT 0,
    suspended INTEGER NOT NULL DEFAULT 0,
    withdrawn INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL,
    UNIQUE (provider, subject));
CREATE TABLE IF NOT EXISTS tokens (
    token_hash TEXT PRIMARY KEY,
    account TEXT NOT NULL,
    expires_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens (account);
CREATE TABLE IF NOT EXISTS rows (
    in_date TEXT PRIMARY KEY,
    seq INTEGER NOT NULL,
    table_name TEXT NOT NULL,
    owner TEXT NOT NULL,
    columns TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS rows_by_owner ON rows (table_name, owner, seq);
CREATE TABLE IF NOT EXISTS game_logs (
    seq INTEGER PRIMARY KEY,
    account TEXT NOT NULL,
    type TEXT NOT NULL,
    log_values TEXT NOT NULL,
    at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS boards (
    board_id TEXT PRIMARY KEY,
    table_name TEXT NOT NULL,
    column_name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS scores (
    board_id TEXT NOT NULL,
    account TEXT NOT NULL,
    score REAL NOT NULL,
    seq INTEGER NOT NULL,
    PRIMARY KEY (board_id, account));
CREATE TABLE IF NOT EXISTS posts (
    in_date TEXT PRIMARY KEY,
    seq INTEGER NOT NULL,
    account TEXT NOT NULL,
    kind TEXT NOT NULL,
    title TEXT NOT NULL,
    content TEXT NOT NULL,
    item TEXT NOT NULL,
    item_count INTEGER NOT NULL,
    claimed INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS posts_by_account ON posts (account, kind, claimed, seq);
CREATE TABLE IF NOT EXISTS notices (
    in_date TEXT PRIMARY KEY,
    seq INTEGER NOT NULL,
    title TEXT NOT NULL,
    content TEXT NOT NULL,
    created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS coupons (
    code TEXT PRIMARY KEY,
    title TEXT NOT NULL,
    item TEXT NOT NULL,
    item_count INTEGER NOT NULL,
    uses_left INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS coupon_redemptions (
    code TEXT NOT NULL,
    account TEXT NOT NULL,
    PRIMARY KEY (code, account));
CREATE TABLE IF NOT EXISTS friends (
    account TEXT NOT NULL,
    friend TEXT NOT NULL,
    since INTEGER NOT NULL,
    seq INTEGER NOT NULL,
    PRIMARY KEY (account, friend));
CREATE TABLE IF NOT EXISTS friend_requests (
    sender TEXT NOT NULL,
    receiver TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    seq INTEGER NOT NULL,
    PRIMARY KEY (sender, receiver));
CREATE TABLE IF NOT EXISTS messages (
    in_date TEXT PRIMARY KEY,
    seq INTEGER NOT NULL,
    sender TEXT NOT NULL,
    receiver TEXT NOT NULL,
    content TEXT NOT NULL,
    created_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS messages_by_receiver ON messages (receiver, seq);
CREATE TABLE IF NOT EXISTS faults (
    call TEXT PRIMARY KEY,
    mode TEXT NOT NULL,
    code TEXT NOT NULL,
    polls INTEGER NOT NULL,
    remaining INTEGER NOT NULL);
)sql";
}  // namespace

ServiceDatabase::ServiceDatabase(const std::filesystem::path& data_folder, std::string_view today)
    : db_(engine::private_file(data_folder, "backend.sqlite"), today) {
    // All statements share one transaction, so a script that fails partway does not leave half a
    // schema.
    db_.in_transaction([&] { db_.execute_script(schema); });
}

std::optional<std::string> ServiceDatabase::setting(const std::string& key) {
    auto select = db_.prepare("SELECT value FROM settings WHERE key = ?");
    select.bind(key);
    // No row means the key was never stored, which callers can tell from a stored empty text.
    if (!select.step()) return std::nullopt;
    return select.text(0);
}

void ServiceDatabase::set_setting(const std::string& key, const std::string& value) {
    // One statement both inserts and replaces, so callers need not know whether the key exists.
    // The conflict clause relies on key being the table's primary key; "excluded" is the row that
    // could not be inserted.
    db_.prepare(
           "INSERT INTO settings (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = "
           "excluded.value")
        .bind(key)
        .bind(value)
        .run();
}

int64_t ServiceDatabase::next_sequence() {
    // The read and the write belong together: with another writer between them, two rows could get
    // the same number.
    return db_.in_transaction([&] {
        auto current = setting("sequence");
        // A damaged count starts again at 1: row ids also hold their second, so they stay apart.
        auto stored = current ? engine::parse_whole_number(*current, 0, INT64_MAX - 1) : std::nullopt;
        // The upper bound of INT64_MAX - 1 above keeps this addition from overflowing. A stored
        // "41" gives 42; with no count stored yet, the first number is 1.
        int64_t next = stored ? *stored + 1 : 1;
        set_setting("sequence", std::to_string(next));
        return next;
    });
}

}  // namespace backend
