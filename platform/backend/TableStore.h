#pragma once
// Game-data tables: rows owned by one account, each with a row id
// ("inDate"), read back with their columns typed ({"S": text}, {"N":
// number}, {"BOOL": flag}) plus "inDate", "owner_inDate" and "updatedAt".
//
// Calls: get_my_rows, get_rows (public, by filter), get_my_row (by id),
// insert_row, update_row, insert_game_log; the writes count against the
// account's quotas (AccountQuotas.h).
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/AccountQuotas.h"
#include "platform/backend/CallTable.h"
#include "platform/backend/ServerClock.h"
#include "platform/backend/ServiceDatabase.h"

namespace backend {

class TableStore {
  public:
    static constexpr int max_rows_per_read = 100;
    static constexpr size_t max_row_bytes = 256 * 1024;

    // quota_counts: where the quotas' counts are kept (LimitCounts.h).
    TableStore(ServiceDatabase& database, const ServerClock& clock, const Quotas& quotas,
               std::unique_ptr<LimitCounts> quota_counts);
    void register_calls(CallTable& calls);

    // Merges the values into the owner's row; "400" for an empty id or bad
    // values, "404" for no such row, "403" for a row of someone else.
    void update_row(const std::string& table, const std::string& in_date, const std::string& owner,
                    const nlohmann::json& values);
    std::string insert_row(const std::string& table, const std::string& owner, const nlohmann::json& values);
    // Every row of a table, oldest first (for the operator).
    nlohmann::json all_rows(const std::string& table);
    // Every game log in the order written, one "TYPE VALUES" text each.
    std::vector<std::string> game_logs();
    // Counts a player's write of these values against the account's quotas ("429" past one).
    void count_write(const CallContext& context, const nlohmann::json& values);

  private:
    nlohmann::json read(const std::string& table, const std::optional<std::string>& owner,
                        const nlohmann::json& where, int64_t limit);

    ServiceDatabase& database_;
    const ServerClock& clock_;
    AccountQuotas quotas_;
};

// Plain values {"deco": 102, "dog": "Bo"} as typed columns; "400" for
// reserved or badly formed column names and unsupported value types.
nlohmann::json typed_columns(const nlohmann::json& values);

}  // namespace backend
