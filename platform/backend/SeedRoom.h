#pragma once
// The public room a seeded player shows in "rank_Info", so that a fresh install's leaderboards have rooms
// to visit. Look 0 is the room a new player starts with (the first items of every kind at their
// first-run places, a dog and a cat); the others are furnished, dressed and laid out each its own way,
// one of them kept by a dog alone. The operator gives each seeded player the look its nickname picks,
// so that neighbouring places on a board show different rooms.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace backend {

inline constexpr const char* room_table = "rank_Info";
inline constexpr size_t seed_looks = 4;

nlohmann::json seed_room(int64_t deco, size_t look = 0);

// The look a nickname picks: the same nickname always the same one.
size_t seed_look_of(const std::string& nickname);

}  // namespace backend
