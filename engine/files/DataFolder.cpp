/*
 * The data folder's path comes from the caller, else from XDG_DATA_HOME, else from the home
 * folder; only open_data_folder touches the disk.
 */
#include "engine/files/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/files/PrivateFile.h"

namespace engine {

namespace {

std::filesystem::path home_folder() {
    // An empty HOME counts as unset, and the user database is asked next.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    throw std::filesystem::filesystem_error("no home folder for the data folder",
                                            std::make_error_code(std::errc::no_such_file_or_directory));
}

}  // namespace

std::filesystem::path default_data_folder() {
    if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home) {
        std::filesystem::path folder = data_home;
        // A relative XDG_DATA_HOME falls through to the home folder.
        if (folder.is_absolute()) return folder / "fenlowe";
    }
    return home_folder() / ".local" / "share" / "fenlowe";
}

std::filesystem::path open_data_folder(const std::optional<std::filesystem::path>& requested) {
    std::filesystem::path folder = requested ? *requested : default_data_folder();
    // Missing parents are made first, and a failure throws before any path is returned.
    make_private_folder(folder);
    return folder;
}

}  // namespace engine
