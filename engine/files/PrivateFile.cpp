#include "engine/files/PrivateFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace engine {

namespace {
constexpr auto owner_only_file = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
}  // namespace

void make_private_folder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
}

std::filesystem::path private_file(const std::filesystem::path& folder, std::string_view name) {
    make_private_folder(folder);
    const std::filesystem::path file = folder / name;
    // Created with its final mode, so it is never readable by others even for a moment.
    if (int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
    for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
        std::error_code missing;
        std::filesystem::permissions(file.string() + companion, owner_only_file,
                                     std::filesystem::perm_options::replace, missing);
    }
    return file;
}

}  // namespace engine
