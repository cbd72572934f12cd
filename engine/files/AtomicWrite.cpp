/*
 * A file is replaced by way of a temporary one: write, sync, close, rename, then sync the folder.
 * The order matters, since a rename before the sync could leave the new name on contents that
 * never reached the disk. System call failures become std::system_error through fail, which reads
 * errno.
 */
#include "engine/files/AtomicWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace engine {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void write_all(int fd, std::string_view contents, const std::string& name) {
    while (!contents.empty()) {
        // write may take only part of the contents, so the loop goes on with the rest; a call
        // interrupted by a signal is tried again.
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            fail("cannot write " + name);
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
}

void sync_folder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("cannot open folder " + folder.string());
    int synced = ::fsync(fd);
    // close may change errno, so the value left by fsync is kept for fail.
    int saved = errno;
    ::close(fd);
    errno = saved;
    if (synced != 0) fail("cannot sync folder " + folder.string());
}

}  // namespace

void write_file_atomically(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::path folder =
        file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    // The temporary file lies in the target's own folder because rename can't cross file systems.
    // mkstemp fills in the X's and creates the file with mode 0600, which the target then takes
    // over.
    std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) fail("cannot create a temporary file for " + file.string());
    try {
        write_all(fd, contents, temporary);
        if (::fsync(fd) != 0) fail("cannot sync " + temporary);
        if (::close(fd) != 0) {
            // The descriptor is given up even when close fails, and -1 keeps the handler below
            // from closing it again.
            fd = -1;
            fail("cannot close " + temporary);
        }
        fd = -1;
        if (::rename(temporary.c_str(), file.c_str()) != 0) fail("cannot rename over " + file.string());
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    sync_folder(folder);
}

}  // namespace engine
