#pragma once
// Damage done to files of the data folder while no game runs, for the driver's
// "restart DAMAGE [and DAMAGE]...", each DAMAGE "truncate FILE BYTES" (the file is
// cut to BYTES), "garbage FILE BYTES" (BYTES of garbage written over it from its
// second page on, or from its start when it is shorter) or "remove FILE". FILE is a
// plain name inside the data folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Nothing when the words name damages and all were done; else why not.
std::optional<std::string> damage_file(const std::filesystem::path& data_folder, std::string_view words);

}  // namespace app
