#include "engine/files/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace engine {

void make_private_folder(const std::filesystem::path& folder) {
    if (std::filesystem::is_directory(folder)) return;
    if (folder.has_parent_path() && folder.parent_path() != folder) make_private_folder(folder.parent_path());
    // Made with its final mode (umask permitting only less), never open to others for a moment.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw std::filesystem::filesystem_error("can't make the folder", folder,
                                                std::error_code(errno, std::generic_category()));
    if (!std::filesystem::is_directory(folder))
        throw std::filesystem::filesystem_error("not a folder", folder,
                                                std::make_error_code(std::errc::not_a_directory));
}

std::filesystem::path private_file(const std::filesystem::path& folder, std::string_view name) {
    make_private_folder(folder);
    const std::filesystem::path file = folder / name;
    for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
        const std::string path = file.string() + companion;
        // The file itself is created with its final mode, so it is never readable by others even for a
        // moment; a companion is only narrowed when it is there.
        const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (*companion ? 0 : O_CREAT);
        const int fd = ::open(path.c_str(), flags, 0600);
        if (fd < 0) {
            if (errno == ENOENT) continue;
            throw std::filesystem::filesystem_error("can't open the private file", path,
                                                    std::error_code(errno, std::generic_category()));
        }
        const int changed = ::fchmod(fd, 0600);
        const int why = errno;
        ::close(fd);
        if (changed != 0)
            throw std::filesystem::filesystem_error("can't make the file private", path,
                                                    std::error_code(why, std::generic_category()));
    }
    return file;
}

}  // namespace engine
