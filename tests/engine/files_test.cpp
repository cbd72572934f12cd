/*
 * Tests atomic file replacement and the choice of the data folder against real temporary folders.
 * The folder tests steer the choice through environment variables, which belong to the whole
 * process and are therefore put back after each use.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/files/AtomicWrite.h"
#include "engine/files/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace {

std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts direct entries, folders included, so a leftover temporary file would raise the number.
size_t files_in(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
  public:
    // The old value is copied before the variable changes, because the pointer from getenv may not
    // survive setenv. A null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    // Empty when the variable was not set at all, which differs from being set to an empty string.
    std::optional<std::string> old_;
};

}  // namespace

TEST(AtomicWrite, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    TempFolder folder;
    auto file = folder / "save.json";
    engine::write_file_atomically(file, "first, and longer than the second");
    // The explicit length of 6 keeps the zero byte and what follows it; a plain literal would end
    // after "sec".
    engine::write_file_atomically(file, std::string("sec\0nd", 6));
    EXPECT_EQ(read_file(file), std::string("sec\0nd", 6));
    EXPECT_EQ(files_in(folder.path()), 1u);
}

TEST(AtomicWrite, AFailedWriteLeavesTheTargetAndTheFolderAsTheyWere) {
    TempFolder folder;
    // A folder with something in it cannot be replaced by a file, which makes the write fail at a
    // target that exists.
    std::filesystem::create_directory(folder / "taken");
    std::ofstream(folder / "taken" / "inside") << "keep";
    EXPECT_THROW(engine::write_file_atomically(folder / "taken", "new"), std::system_error);
    EXPECT_EQ(read_file(folder / "taken" / "inside"), "keep");
    EXPECT_EQ(files_in(folder.path()), 1u);
    EXPECT_THROW(engine::write_file_atomically(folder / "no_folder" / "save.json", "new"), std::system_error);
}

TEST(DataFolder, DefaultFollowsTheDesktopRules) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv data_home("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(engine::default_data_folder(), "/data/home/fenlowe");
    }
    // Unset, empty and relative values all fall back to HOME. The cast gives the list one element
    // type, which a bare nullptr would prevent.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        ScopedEnv data_home("XDG_DATA_HOME", ignored);
        EXPECT_EQ(engine::default_data_folder(), "/home/player/.local/share/fenlowe");
    }
}

TEST(DataFolder, OpenCreatesTheRequestedOrDefaultFolder) {
    TempFolder folder;
    auto requested = folder / "a" / "b";
    EXPECT_EQ(engine::open_data_folder(requested), requested);
    EXPECT_TRUE(std::filesystem::is_directory(requested));
    EXPECT_EQ(engine::open_data_folder(requested), requested);

    ScopedEnv data_home("XDG_DATA_HOME", folder.path().c_str());
    EXPECT_EQ(engine::open_data_folder(std::nullopt), folder / "fenlowe");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "fenlowe"));
}
