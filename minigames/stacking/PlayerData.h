#pragma once
// PlayerData: the stacking game's record in "/gameData.sv" of the data folder, one object stream
// (core/nrbf.h): the header, our library, the class "PlayerData" with its seven members in this order,
// their values (unlockedSkinItems a reference to the generic list that follows), the list with its item
// array, count and change counter, its item array, the end mark.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PlayerData {
    int32_t score = 0;
    int32_t highScore = 0;
    float cash = 10;
    std::vector<int32_t> unlockedSkinItems;
    // The list's change counter, kept as it was read.
    int32_t unlockedSkinItems_version = 0;
    int32_t selectedSkinID = 0;
    bool soundSetting = true;
    bool adsRemoved = false;

    bool operator==(const PlayerData&) const = default;

    std::string to_bytes() const;
    // The record of a stream holding exactly one PlayerData, or nothing for any other bytes. The list's
    // item array may be longer than its count (the unused tail is dropped), never shorter.
    static std::optional<PlayerData> from_bytes(std::string_view bytes);
};
