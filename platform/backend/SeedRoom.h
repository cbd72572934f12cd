#pragma once
// The public room a seeded player shows in "rank_Info": the room a new player starts with (the first
// items of every kind at their first-run places), a dog and a cat, so that a fresh install's leaderboards
// have rooms to visit.
#include <nlohmann/json.hpp>

namespace backend {

inline constexpr const char* room_table = "rank_Info";

nlohmann::json seed_room(int64_t deco);

}  // namespace backend
