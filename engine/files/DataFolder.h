#pragma once
// The folder where the game keeps what must outlive a run: the preference store and the save files.
// The command line's --data-dir names it; otherwise it is "fenlowe" under $XDG_DATA_HOME, or under
// ~/.local/share when that is unset (or not an absolute path, which the desktop rules ignore).
#include <filesystem>
#include <optional>

namespace engine {

std::filesystem::path default_data_folder();

// The folder to use, requested or default, created with its parents when missing and made private
// (mode 0700: it holds the player's secrets). Throws
// std::filesystem::filesystem_error when it can't be created.
std::filesystem::path open_data_folder(const std::optional<std::filesystem::path>& requested);

}  // namespace engine
