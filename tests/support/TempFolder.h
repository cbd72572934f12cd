#pragma once
// A fresh folder under the system's temporary folder (or another) for one test, removed with everything in
// it when the test ends.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

class TempFolder {
  public:
    explicit TempFolder(const std::filesystem::path& under = std::filesystem::temp_directory_path()) {
        std::string name = "fenlowe-test-XXXXXX";
        std::string pattern = (under / name).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Where a folder's files stay in memory (Linux's /dev/shm), else the temporary folder: for a test that
// times frames, whose own flushes to a disk other work keeps busy are not what it measures.
inline std::filesystem::path memory_folder() {
    std::error_code absent;
    return std::filesystem::is_directory("/dev/shm", absent) ? std::filesystem::path("/dev/shm")
                                                             : std::filesystem::temp_directory_path();
}
