// The public room snapshot of another player: any answer text as a row read from "rank_Info". Whatever it
// holds, the room read from it names only items of the local catalogs, places inside the room, skins,
// worn items, a level and a score within their ranges.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/catalog_counts.h"
#include "core/logo.h"
#include "fuzz/FuzzSupport.h"
#include "social/RoomSnapshot.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "room_snapshot: %s\n", what.c_str());
    std::abort();
}

void check_pet(const PetLook& pet) {
    if (pet.skin && (*pet.skin < 0 || *pet.skin > 999)) fail("a skin out of range");
    if (pet.grade < 0) fail("a grade below 0");
    const size_t counts[] = {catalog::clothes_num, catalog::neck_num, catalog::hat_num};
    for (size_t k = 0; k < 3; ++k)
        if (pet.worn[k] < 0 || static_cast<size_t>(pet.worn[k]) >= counts[k])
            fail("a worn item past its catalog");
    if (pet.kept != (!pet.name.empty() && pet.name != ".")) fail("a pet kept without a name");
}

void check(const RoomSnapshot& room) {
    for (size_t k = 0; k < RoomSnapshot::item_kinds; ++k)
        if (room.items[k] && (*room.items[k] < 0 || *room.items[k] >= snapshot_item_counts()[k]))
            fail("an item past its catalog");
    for (const auto& place : room.places)
        if (place && (!std::isfinite(place->x) || !std::isfinite(place->y) || std::fabs(place->x) > 700 ||
                      std::fabs(place->y) > 700))
            fail("a place outside the room");
    if (room.level && (*room.level < 0 || *room.level > logo::max_level)) fail("a level out of range");
    if (room.deco && *room.deco < 0) fail("a score below 0");
    check_pet(room.dog);
    check_pet(room.cat);
}

}  // namespace

// The bytes are the answer: a row read's answer, and on its own the row.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzLog fresh_log;
    const nlohmann::json answer = nlohmann::json::parse(
        reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size, nullptr, false);
    if (answer.is_discarded()) return 0;
    if (const auto room = first_snapshot(answer)) check(*room);
    if (const auto room = read_snapshot(answer)) check(*room);
    return 0;
}
