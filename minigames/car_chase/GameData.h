#pragma once
// GameData: the car chase's record in "/GameInfo.dat" of the data folder, one object stream (core/nrbf.h):
// the header, our library, the class "GameData" with its eight members in this order, their values
// (skinUnlocked a null object, or a reference to the bool array after the class), the end mark.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GameData {
    bool isGameStartedFirstTime = false;
    bool isMusicOn = false;
    int hiScore = 0;
    bool canShowAds = true;
    bool showRate = true;
    std::optional<std::vector<bool>> skinUnlocked;
    int selectedSkin = 0;
    int stars = 10;

    bool operator==(const GameData&) const = default;

    std::string to_bytes() const;
    // The record of a stream holding exactly one GameData, or nothing for any other bytes.
    static std::optional<GameData> from_bytes(std::string_view bytes);
};
