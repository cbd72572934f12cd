#pragma once
// PlayerDataHandler: the stacking game's one live record and its file "/gameData.sv" in the data folder.
// Create reads the file (the event hub calls it at every set-up of the scene), or makes a new record when
// there is none; a file that does not read as a PlayerData is moved aside and a new record started, so
// neither a cut write nor a foreign file stops the game or is silently overwritten. SaveData writes the
// whole record through the atomic-write helper; Clear deletes the file and starts a new record, saved
// only by the next SaveData.
#include <filesystem>
#include <optional>

#include "minigames/stacking/PlayerData.h"

class PlayerDataHandler {
  public:
    // The live record; made by Create first when there is none.
    static PlayerData& Instance();
    static void Create();
    static void SaveData();
    static void Clear();
    // The record file, or nothing when nothing persists.
    static std::optional<std::filesystem::path> FilePath();

  private:
    static inline std::optional<PlayerData> instance_;
};
