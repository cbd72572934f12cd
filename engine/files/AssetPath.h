#pragma once
// Where the game's assets are read from. The build puts the ready assets
// (catalogs, dialogue, sounds, rasterised atlases) in one folder; the game
// finds it through FENLOWE_ASSET_DIR, else beside the executable, else in
// the installed data folder.
#include <filesystem>
#include <string_view>

namespace engine {

void set_asset_root(std::filesystem::path root);
const std::filesystem::path& asset_root();
std::filesystem::path asset_path(std::string_view relative);

}  // namespace engine
