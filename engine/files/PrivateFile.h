#pragma once
// Files that hold secrets (session tokens, the install secret, password and token hashes) are for their
// owner's eyes only: mode 0600, in a data folder of mode 0700.
#include <filesystem>
#include <string_view>

namespace engine {

// Creates the folder (with its parents) when missing and gives it mode 0700. Throws
// std::filesystem::filesystem_error when it can't be created.
void make_private_folder(const std::filesystem::path& folder);

// folder / name, ready to be opened as a private file: the folder is made private, the file is created
// empty with mode 0600 when missing, and an existing file and its SQLite companions ("-wal", "-shm",
// "-journal", which SQLite creates with the mode of their database) are set to 0600.
std::filesystem::path private_file(const std::filesystem::path& folder, std::string_view name);

}  // namespace engine
