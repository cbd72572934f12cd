#pragma once
// What a server asks of a call before the service sees it, beyond the service's own checks (the
// signed-in account from the token, rows written by their owner only, relay bytes sent as the
// connection's own session). A client names only the game's own tables, and reads other players'
// rows only in the public ones: the room snapshots ("rank_Info") and the leaderboard tables.
//
// Refusals: "403" a table outside the list, or another player's rows of a table that is not public.
#include <optional>
#include <string>

#include "platform/backend/Transport.h"

namespace backend {

bool is_client_table(const std::string& table);
bool is_public_table(const std::string& table);

// The refusal, or nothing when the call may go on to the service.
std::optional<Reply> refused_by_access_rules(const Request& request);

}  // namespace backend
