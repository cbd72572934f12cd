#include "platform/backend/net/AccessRules.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace backend {

namespace {

// The profile and its older per-pet texts, the room snapshots and the two leaderboard tables.
constexpr std::array<std::string_view, 7> client_tables = {"save_data", "logo",    "dog",          "cat",
                                                           "rank_Info", "Ranking", "Sport_Ranking"};
constexpr std::array<std::string_view, 3> public_tables = {"rank_Info", "Ranking", "Sport_Ranking"};

template <size_t N>
bool listed(const std::array<std::string_view, N>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

Reply refusal(const std::string& message) {
    Reply reply;
    reply.status_code = "403";
    reply.message = message;
    return reply;
}

}  // namespace

bool is_client_table(const std::string& table) { return listed(client_tables, table); }
bool is_public_table(const std::string& table) { return listed(public_tables, table); }

std::optional<Reply> refused_by_access_rules(const Request& request) {
    const auto table = request.args.find("table");
    if (table == request.args.end()) return std::nullopt;
    // A table name of the wrong type is the service's "400" to give.
    if (!table->is_string()) return std::nullopt;
    const std::string name = table->get<std::string>();
    if (!is_client_table(name)) return refusal("table " + name + " is not open to clients");
    if (request.call == "get_rows" && !is_public_table(name))
        return refusal("the rows of " + name + " are their owner's only");
    return std::nullopt;
}

}  // namespace backend
