#pragma once
// The mini-games' own record files in the data folder ("/GameInfo.dat", "/gameData.sv"): read whole and
// bounded, written whole through the atomic-write helper, so a crash leaves the old record or the new
// one and never a cut one; and a file that no longer reads is moved aside, not lost.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace record_file {

// The most a record file may hold; a larger one is not read.
inline constexpr std::uintmax_t max_bytes = 64 * 1024;

// The file of that name in the engine's data folder, or nothing when nothing persists (no data folder).
std::optional<std::filesystem::path> in_data_folder(std::string_view name);
// The whole file, or nothing when it is missing, unreadable or larger than max_bytes.
std::optional<std::string> read(const std::filesystem::path& file);
// Replaces the file with `bytes`; a failure is logged and leaves the old file.
bool write(const std::filesystem::path& file, std::string_view bytes);
// Moves a file that does not read as its record aside as "<file>.damaged" (numbered when that is taken)
// and logs where it went; returns the new place, or nothing when it could not be moved.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file);

}  // namespace record_file
