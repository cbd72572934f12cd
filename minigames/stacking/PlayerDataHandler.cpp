/*
 * Loads one shared record from disk, hands it out by reference and writes it back whole on
 * request.
 */
#include "minigames/stacking/PlayerDataHandler.h"

#include <system_error>

#include "core/record_file.h"
#include "engine/core/Log.h"

std::optional<std::filesystem::path> PlayerDataHandler::FilePath() {
    return record_file::in_data_folder("gameData.sv");
}

PlayerData& PlayerDataHandler::Instance() {
    if (!instance_) Create();
    return *instance_;
}

void PlayerDataHandler::Create() {
    // The fresh record goes in first, so each early return below, and a file that fails to parse,
    // still leaves a usable instance.
    instance_ = PlayerData{};
    const auto file = FilePath();
    if (!file || !std::filesystem::exists(*file)) return;
    const auto bytes = record_file::read(*file);
    if (auto read = bytes ? PlayerData::from_bytes(*bytes) : std::nullopt) {
        instance_ = std::move(read);
        return;
    }
    record_file::move_aside(*file);
}

void PlayerDataHandler::SaveData() {
    if (const auto file = FilePath()) record_file::write(*file, Instance().to_bytes());
}

void PlayerDataHandler::Clear() {
    if (const auto file = FilePath()) {
        // The error_code overload reports a failure without throwing; a file already absent sets
        // no error, so nothing is logged for it.
        std::error_code error;
        std::filesystem::remove(*file, error);
        if (error) engine::log("error: cannot delete " + file->filename().string() + ": " + error.message());
    }
    instance_ = PlayerData{};
}
