#pragma once
// A returning player as tests and benches set one up: the headless options of a game on its data
// folder (on a server when given), and the profile of a player who has adopted both pets and settled
// the day's cards, written into the running game's store.
#include <filesystem>
#include <optional>
#include <string>

#include "app/Options.h"
#include "core/EncryptedPlayerPrefs.h"

inline app::Options headless_game(const std::filesystem::path& data,
                                  const std::optional<backend::Endpoint>& server = std::nullopt) {
    app::Options options;
    options.headless = true;
    options.data_dir = data;
    options.device_time = engine::DateTime{2026, 3, 1, 10, 0, 0};
    options.backend = server;
    return options;
}

// Written through their tags as the game writes them: a value without its tag reads as unset, and the
// room would open as a first start's, with no pets and the login over it. The day's attendance and
// missions are settled, so no card opens over the room.
inline void write_returning_player() {
    EncryptedPlayerPrefs::SetInt("Dog_First", 1);
    EncryptedPlayerPrefs::SetInt("Cat_First", 1);
    EncryptedPlayerPrefs::SetString("Dogname", "Bori");
    EncryptedPlayerPrefs::SetString("Catname", "Nabi");
    EncryptedPlayerPrefs::SetString("Login_type", "uuid");
    EncryptedPlayerPrefs::SetString("Nickname", "Bori");
    EncryptedPlayerPrefs::SetString("daily_check_date", "2026-03-01-09-00-00");
    for (const std::string pet : {"Dog", "Cat"}) {
        EncryptedPlayerPrefs::SetString(pet + "_mission_date", "2026-03-01-09-00-00");
        EncryptedPlayerPrefs::SetString(pet + "_mission", "multi_run");
        EncryptedPlayerPrefs::SetInt(pet + "_mission_num", 5);
    }
}
