/*
 * Stores players' table rows and game logs, and offers them as calls to signed-in players. Column
 * values are wrapped with a type tag on the way in, kept as one JSON text per row, and handed back
 * in the same form with the row's id, owner and update time added. The call handlers check the
 * arguments and count writes against the quotas; read(), insert_row() and update_row() do the
 * database work. Stored text that is not a JSON object is skipped and logged when rows are read.
 */
#include "platform/backend/TableStore.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/backend/Args.h"
#include "platform/backend/CallError.h"
#include "platform/backend/ServerTime.h"

namespace backend {

namespace {
// Reading adds these three names to a row's columns, so a stored column with such a name would be
// overwritten.
bool is_reserved(const std::string& column) {
    return column == "inDate" || column == "owner_inDate" || column == "updatedAt";
}

// Wraps a value under its type: "a" becomes {"S":"a"}, true becomes {"BOOL":true}, and 5 becomes
// {"N":"5"}, with numbers kept as text. Null, arrays and objects are refused.
nlohmann::json typed_value(const nlohmann::json& value) {
    if (value.is_string()) return {{"S", value}};
    if (value.is_boolean()) return {{"BOOL", value}};
    if (value.is_number_float()) {
        // Whole numbers read back the same whatever type they were sent as.
        double number = value.get<double>();
        if (!std::isfinite(number)) throw CallError("400", "column values must be finite numbers");
        // A whole float is written as an integer, so 5.0 is stored as "5" just like 5, where
        // dump() would give "5.0". The bound keeps the cast well inside the range of int64_t;
        // larger floats and fractions such as 2.5 fall through to dump().
        if (std::floor(number) == number && std::fabs(number) < 1e15)
            return {{"N", std::to_string(static_cast<int64_t>(number))}};
    }
    if (value.is_number()) return {{"N", value.dump()}};
    throw CallError("400", "column values must be text, numbers or flags");
}

// Builds the path of a wrapped value: column level with type N gives $."level".N. The name is not
// escaped, so callers must have checked it with is_plain_name.
std::string json_path(const std::string& column, const char* type) { return "$.\"" + column + "\"." + type; }

// A row's stored columns; none when the text is not a JSON object (a row damaged on disk or
// written by hand), so that one bad row never takes the rest of its table with it.
std::optional<nlohmann::json> stored_columns(const std::string& text) {
    // With exceptions turned off, text that does not parse gives a discarded value, which is not
    // an object and so ends as nothing.
    nlohmann::json columns = nlohmann::json::parse(text, nullptr, false);
    if (columns.is_object()) return columns;
    return std::nullopt;
}

void log_skipped(const std::string& in_date) {
    engine::log("backend: row " + in_date + " is skipped: its columns are not a JSON object");
}
}  // namespace

// Checks and wraps a whole set of columns before the caller writes any of them, so one bad name or
// value refuses the entire write.
nlohmann::json typed_columns(const nlohmann::json& values) {
    if (!values.is_object() || values.empty()) throw CallError("400", "values must name at least one column");
    nlohmann::json typed = nlohmann::json::object();
    for (const auto& [column, value] : values.items()) {
        if (!is_plain_name(column) || is_reserved(column))
            throw CallError("400", "bad column name " + column);
        typed[column] = typed_value(value);
    }
    return typed;
}

TableStore::TableStore(ServiceDatabase& database, const ServerClock& clock, const Quotas& quotas,
                       std::unique_ptr<LimitCounts> quota_counts)
    : database_(database), clock_(clock), quotas_(quotas, std::move(quota_counts)) {}

// Counts the size of the values as they were sent, not as stored: {"hp":5} counts 8 bytes,
// although its stored form {"hp":{"N":"5"}} takes 16. The handlers call this before the write, so
// a write that is refused later has already been reported to the quotas.
void TableStore::count_write(const CallContext& context, const nlohmann::json& values) {
    quotas_.row_written(context.account, static_cast<int64_t>(values.dump().size()), context.now);
}

// The handlers capture this, so the store must outlive the call table they are added to.
void TableStore::register_calls(CallTable& calls) {
    using Access = CallTable::Access;
    // A missing "where" means no conditions.
    auto where_of = [](const nlohmann::json& args) {
        return args.contains("where") ? array_arg(args, "where") : nlohmann::json::array();
    };
    calls.add("get_my_rows", Access::signed_in, [this, where_of](const CallContext& c, const auto& a) {
        auto limit = integer_arg_or(a, "limit", 1, max_rows_per_read, 10);
        return listed("rows", read(name_arg(a, "table"), c.account, where_of(a), limit));
    });
    // Passes no owner, so the rows of all players in the table can be returned.
    calls.add("get_rows", Access::signed_in, [this, where_of](const CallContext&, const auto& a) {
        auto limit = integer_arg_or(a, "limit", 1, max_rows_per_read, 10);
        return listed("rows", read(name_arg(a, "table"), std::nullopt, where_of(a), limit));
    });
    calls.add("get_my_row", Access::signed_in, [this](const CallContext& c, const auto& a) {
        std::string in_date = text_arg(a, "inDate", 64);
        // Uses the general read with the caller as owner and the id as a condition, so a row of
        // another player is answered like one that does not exist.
        auto rows = read(name_arg(a, "table"), c.account,
                         nlohmann::json::array({{{"column", "inDate"}, {"equals", in_date}}}), 1);
        if (rows.empty()) throw CallError("404", "no such row");
        return ok({{"row", rows.front()}});
    });
    calls.add("insert_row", Access::signed_in, [this](const CallContext& c, const auto& a) {
        const auto& values = object_arg(a, "values");
        count_write(c, values);
        return ok({{"inDate", insert_row(name_arg(a, "table"), c.account, values)}});
    });
    calls.add("update_row", Access::signed_in, [this](const CallContext& c, const auto& a) {
        std::string owner = text_arg(a, "owner_inDate", 64);
        // Compares the owner named in the call with the caller; update_row then compares the same
        // owner with the one stored in the row. Both are needed, since the argument alone says
        // nothing about whose row it is.
        if (owner != c.account) throw CallError("403", "rows are updated by their owner only");
        const auto& values = object_arg(a, "values");
        count_write(c, values);
        update_row(name_arg(a, "table"), text_arg(a, "inDate", 64), owner, values);
        return ok({}, "204");
    });
    calls.add("insert_game_log", Access::signed_in, [this](const CallContext& c, const auto& a) {
        std::string type = name_arg(a, "type");
        const auto& values = object_arg(a, "values");
        if (values.size() > 20) throw CallError("400", "too many log values");
        for (const auto& [key, value] : values.items())
            if (!is_plain_name(key) || !(value.is_string() || value.is_number()))
                throw CallError("400", "log values are named texts or numbers");
        std::string text = values.dump();
        if (text.size() > 4096) throw CallError("400", "log entry too long");
        // Counted after the checks, so a refused entry does not reach the quota.
        quotas_.game_logged(c.account, c.now);
        database_.db()
            .prepare("INSERT INTO game_logs (account, type, log_values, at) VALUES (?, ?, ?, ?)")
            .bind(c.account)
            .bind(type)
            .bind(text)
            .bind(clock_.now())
            .run();
        return ok({}, "204");
    });
}

// Returns up to limit rows, highest seq first, optionally of one owner. Only fixed pieces are
// added to the SQL; names and values from the call are bound, in the order in which their question
// marks were added.
nlohmann::json TableStore::read(const std::string& table, const std::optional<std::string>& owner,
                                const nlohmann::json& where, int64_t limit) {
    if (where.size() > 5) throw CallError("400", "at most 5 conditions");
    std::string sql = "SELECT in_date, owner, columns, updated_at FROM rows WHERE table_name = ?";
    if (owner) sql += " AND owner = ?";
    // An empty path marks a comparison with a real column, which has one question mark; a JSON
    // condition has two, the path and then the value.
    std::vector<std::pair<std::string, std::string>> conditions;  // path or column, value
    for (const auto& condition : where) {
        std::string column = text_arg(condition, "column", 64);
        if (!condition.contains("equals")) throw CallError("400", "a condition needs equals");
        const auto& equals = condition["equals"];
        if (column == "inDate" || column == "owner_inDate") {
            if (!equals.is_string()) throw CallError("400", column + " is compared with text");
            sql += column == "inDate" ? " AND in_date = ?" : " AND owner = ?";
            conditions.emplace_back("", equals.get<std::string>());
        } else if (is_plain_name(column) && (equals.is_string() || equals.is_number())) {
            // A row whose columns are no JSON matches no condition instead of failing the read.
            sql += " AND json_extract(CASE WHEN json_valid(columns) THEN columns END, ?) = ?";
            // The tag is part of the path, so text and numbers never match each other: 5 looks for
            // "5" under N, while "5" looks for it under S.
            bool text = equals.is_string();
            conditions.emplace_back(json_path(column, text ? "S" : "N"),
                                    text ? equals.get<std::string>() : equals.dump());
        } else {
            throw CallError("400", "bad condition on " + column);
        }
    }
    sql += " ORDER BY seq DESC LIMIT ?";
    // A skipped row must not shorten the page: read again past the skipped ones, a bounded number
    // of times, until the page is full or the table has no more rows.
    constexpr int64_t most_skipped = 100;
    // Example with limit 10: if 3 of the first 10 rows are damaged, only 7 are usable, and the
    // next round asks for 13. Should one of the 3 extra rows be damaged too, the round after asks
    // for 14, and so on up to 110.
    int64_t fetch = limit;
    // Each round reads again from the top with new lists. A round that leaves the page short
    // although it got all it asked for has skipped more rows than the one before, so fetch grows
    // until the cap ends the loop.
    for (;;) {
        auto select = database_.db().prepare(sql);
        select.bind(table);
        if (owner) select.bind(*owner);
        for (const auto& [path, value] : conditions) {
            if (!path.empty()) select.bind(path);
            select.bind(value);
        }
        select.bind(fetch);
        nlohmann::json rows = nlohmann::json::array();
        std::vector<std::string> skipped;
        int64_t fetched = 0;
        // The size is tested before the step, so no further row is taken once the page is full.
        while (static_cast<int64_t>(rows.size()) < limit && select.step()) {
            ++fetched;
            std::optional<nlohmann::json> row = stored_columns(select.text(2));
            if (!row) {
                skipped.push_back(select.text(0));
                continue;
            }
            (*row)["inDate"] = {{"S", select.text(0)}};
            (*row)["owner_inDate"] = {{"S", select.text(1)}};
            (*row)["updatedAt"] = {{"S", format_utc_time(select.integer(3))}};
            rows.push_back(std::move(*row));
        }
        // Getting fewer rows than asked for means the table has no more matches, so a short page
        // is then the complete answer.
        bool page_done = static_cast<int64_t>(rows.size()) >= limit || fetched < fetch;
        if (page_done || fetch >= limit + most_skipped) {
            // Logged only in the final round; otherwise a damaged row would be logged again for
            // each round that met it.
            for (const auto& in_date : skipped) log_skipped(in_date);
            return rows;
        }
        fetch = std::min(limit + static_cast<int64_t>(skipped.size()), limit + most_skipped);
    }
}

// Stores a new row and returns its id, which is made from the time and the sequence number. The
// size limit applies to the wrapped columns, which are longer than the values sent.
std::string TableStore::insert_row(const std::string& table, const std::string& owner,
                                   const nlohmann::json& values) {
    std::string columns = typed_columns(values).dump();
    if (columns.size() > max_row_bytes) throw CallError("400", "row too large");
    return database_.db().in_transaction([&] {
        // The number is taken in the same transaction as the insert; it goes into the id and also
        // gives the order in which rows are read.
        int64_t seq = database_.next_sequence();
        std::string in_date = format_in_date(clock_.now(), seq);
        database_.db()
            .prepare(
                "INSERT INTO rows (in_date, seq, table_name, owner, columns, created_at, updated_at) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)")
            .bind(in_date)
            .bind(seq)
            .bind(table)
            .bind(owner)
            .bind(columns)
            .bind(clock_.now())
            .bind(clock_.now())
            .run();
        return in_date;
    });
}

// Merges the given columns into a row of this owner. Values are checked and wrapped before the
// transaction starts, so bad input is refused without holding the database.
void TableStore::update_row(const std::string& table, const std::string& in_date, const std::string& owner,
                            const nlohmann::json& values) {
    if (in_date.empty()) throw CallError("400", "no row id given");
    nlohmann::json changes = typed_columns(values);
    database_.db().in_transaction([&] {
        // The row is read and rewritten within one transaction, so that no other write comes
        // between and is lost in the merge.
        auto select =
            database_.db().prepare("SELECT owner, columns FROM rows WHERE in_date = ? AND table_name = ?");
        select.bind(in_date).bind(table);
        if (!select.step()) throw CallError("404", "no such row");
        if (select.text(0) != owner) throw CallError("403", "row belongs to another player");
        // An owner's update of a damaged row writes its columns anew.
        std::optional<nlohmann::json> stored = stored_columns(select.text(1));
        if (!stored) log_skipped(in_date);
        nlohmann::json columns = stored.value_or(nlohmann::json::object());
        // Named columns are replaced whole, type tag included, and the others stay: setting hp to
        // 7 in {"hp":{"N":"5"},"name":{"S":"a"}} changes only hp. No column is ever removed by an
        // update.
        columns.update(changes);
        std::string text = columns.dump();
        // Measured after the merge, so a row cannot outgrow the limit through a series of small
        // updates.
        if (text.size() > max_row_bytes) throw CallError("400", "row too large");
        database_.db()
            .prepare("UPDATE rows SET columns = ?, updated_at = ? WHERE in_date = ?")
            .bind(text)
            .bind(clock_.now())
            .bind(in_date)
            .run();
    });
}

// Gives all entries in seq order, each as its type, a space and the JSON text of its values.
std::vector<std::string> TableStore::game_logs() {
    auto select = database_.db().prepare("SELECT type, log_values FROM game_logs ORDER BY seq");
    std::vector<std::string> logs;
    while (select.step()) logs.push_back(select.text(0) + " " + select.text(1));
    return logs;
}

// Gives the whole table in ascending seq order, the reverse of read(), and without updatedAt. With
// no limit there is no page to fill, so damaged rows are simply logged and left out.
nlohmann::json TableStore::all_rows(const std::string& table) {
    auto select =
        database_.db().prepare("SELECT in_date, owner, columns FROM rows WHERE table_name = ? ORDER BY seq");
    select.bind(table);
    nlohmann::json rows = nlohmann::json::array();
    while (select.step()) {
        std::optional<nlohmann::json> row = stored_columns(select.text(2));
        if (!row) {
            log_skipped(select.text(0));
            continue;
        }
        (*row)["inDate"] = {{"S", select.text(0)}};
        (*row)["owner_inDate"] = {{"S", select.text(1)}};
        rows.push_back(std::move(*row));
    }
    return rows;
}

}  // namespace backend
