#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/temp_folder.h"

namespace {

std::string read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace

// A window's log goes to its file and stays off standard error, while the driver still reads every line.
TEST(Log, CopiesLaterLinesToItsFileAndNothingToStandardError) {
    test::TempFolder folder;
    const auto file = folder.path() / "fenlowe.log";
    folder.write("fenlowe.log", "a line of the last run\n");
    engine::Log log;
    log.write("before the copy");
    log.copy_to(file);
    ::testing::internal::CaptureStderr();
    log.write("sprites: placeholder home/dog_body");
    log.write(std::string(1000, 'c'));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(read(file), "sprites: placeholder home/dog_body\n" + std::string(1000, 'c') + "\n");
    EXPECT_EQ(log.take_new_lines().size(), 3u);
}
