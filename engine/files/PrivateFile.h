#pragma once
// Files that hold secrets (session tokens, the install secret, password and token hashes) are for their
// owner's eyes only: mode 0600. A data folder made here is 0700; a folder that already exists keeps its
// mode, since it may be shared (a world-writable folder with its sticky bit, say) and others' use of it
// is not ours to change.
#include <filesystem>
#include <string_view>

namespace engine {

// Creates the folder (with its parents) when missing, each new one with mode 0700; an existing folder is
// left as it is. Throws std::filesystem::filesystem_error when it can't be created.
void make_private_folder(const std::filesystem::path& folder);

// folder / name, ready to be opened as a private file: the folder is made when missing, the file is
// created empty with mode 0600 when missing, and an existing file and its SQLite companions ("-wal",
// "-shm", "-journal", which SQLite creates with the mode of their database) are set to 0600. A symbolic
// link in the file's place is refused (filesystem_error), so no one who may write the folder can point
// the secrets elsewhere.
std::filesystem::path private_file(const std::filesystem::path& folder, std::string_view name);

}  // namespace engine
