#pragma once
// RoomSnapshot: another player's room as their public row of "rank_Info" tells it, read with bounds.
// Nothing in that row is trusted: every item index is checked against the local catalog of its kind,
// every place against the room, every skin and worn item against what this game can draw. What fails its
// check is left out (nullopt, or 0 for a worn item), so the preview hides that one layer and shows the
// rest; a row that is not an object reads as no room at all.
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Math.h"

struct PetLook {
    // "" or "." when the player keeps no such pet; the header shows the name as stored.
    std::string name;
    bool kept = false;
    // The skin's id when it lies in the range of skins; whether its atlas exists is the drawer's check.
    std::optional<int> skin;
    int grade = 0;
    // Clothes, neck item, hat: a catalog index from 1, or 0 for nothing worn (or an index past the
    // catalog).
    std::array<int, 3> worn{};
};

struct RoomSnapshot {
    // "interiol_img": token k selects the picture of room image kind k.
    static constexpr size_t item_kinds = 11;
    // "interiol_x"/"interiol_y": the ten movable pieces in the room's order.
    static constexpr size_t pieces = 10;

    std::array<std::optional<int>, item_kinds> items{};
    std::array<std::optional<engine::Vec2>, pieces> places{};
    PetLook dog, cat;
    // The household level (0 to the top level) and the decoration score, when readable.
    std::optional<int> level, deco;
};

// The catalog size of each "interiol_img" token's kind, in token order.
const std::array<int, RoomSnapshot::item_kinds>& snapshot_item_counts();

std::optional<RoomSnapshot> read_snapshot(const nlohmann::json& row);
// The first of a row read's "rows", read as above; none when there is no row.
std::optional<RoomSnapshot> first_snapshot(const nlohmann::json& answer);
