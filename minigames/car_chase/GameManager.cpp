/*
 * Keeps the run's counters and the saved record behind one shared instance. Set-up loads the file
 * into data and copies it to the public fields; Save copies the fields back into data and writes
 * it, so other code changes the fields and then calls Save.
 */
#include "minigames/car_chase/GameManager.h"

#include <algorithm>

#include "core/record_file.h"
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "minigames/car_chase/car_rules.h"

namespace {

constexpr const char* file_name = "GameInfo.dat";

}  // namespace

void GameManager::awake() {
    MakeInstance();
    InitializeVariables();
}

void GameManager::on_destroy() {
    // A duplicate manager being removed must not clear the pointer to the kept one.
    if (instance == this) instance = nullptr;
}

void GameManager::MakeInstance() {
    if (instance != nullptr) {
        engine::Engine::current().destroy(game_object());
        return;
    }
    instance = this;
    engine::Engine::current().dont_destroy_on_load(game_object());
}

void GameManager::InitializeVariables() {
    Load();
    if (data && !data->isGameStartedFirstTime) {
        isGameStartedFirstTime = data->isGameStartedFirstTime;
        // Values from the file are brought into range: a stored -5 becomes 0.
        hiScore = std::clamp(data->hiScore, 0, car_rules::most_in_record);
        canShowAds = data->canShowAds;
        showRate = data->showRate;
        selectedSkin = data->selectedSkin;
        stars = std::clamp(data->stars, 0, car_rules::most_in_record);
        return;
    }
    isGameStartedFirstTime = false;
    hiScore = 0;
    selectedSkin = 0;
    stars = 10;
    canShowAds = true;
    showRate = true;
    // Save returns early without a record, so one has to exist first.
    data = GameData{};
    Save();
    Load();
}

void GameManager::Save() {
    const auto file = record_file::in_data_folder(file_name);
    if (!data || !file) return;
    // isMusicOn and skinUnlocked aren't copied, so they keep the values last loaded.
    data->isGameStartedFirstTime = isGameStartedFirstTime;
    data->hiScore = hiScore;
    data->canShowAds = canShowAds;
    data->showRate = showRate;
    data->selectedSkin = selectedSkin;
    data->stars = stars;
    record_file::write(*file, data->to_bytes());
}

void GameManager::Load() {
    const auto file = record_file::in_data_folder(file_name);
    if (!file) return;
    // An unreadable file leaves data as it was.
    if (const auto bytes = record_file::read(*file))
        if (auto read = GameData::from_bytes(*bytes)) data = std::move(read);
}
