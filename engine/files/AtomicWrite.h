#pragma once
// Writes a whole file so that a crash at any moment leaves either the old contents or the new ones,
// never a mix: the contents go to a temporary file beside it, which is synced, renamed over the
// target, and the folder is synced so that the rename itself survives a power cut.
#include <filesystem>
#include <string_view>

namespace engine {

// Throws std::system_error when any step fails; the target is then untouched and no temporary file is
// left behind.
void write_file_atomically(const std::filesystem::path& file, std::string_view contents);

}  // namespace engine
