/*
 * Checks that the local device draws its id once, keeps it in the data folder and reads it back on
 * later starts. The counting source shows both which draw made an id, by its digits, and whether a
 * stored id was used, by its count.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/device/LocalDevice.h"
#include "tests/support/TempFolder.h"

using namespace platform;

namespace {

// A random source that counts its uses and fills with that count.
struct CountingRandom {
    // Counted up before the buffer is filled, so the first draw gives bytes of 0xa1 and a second
    // would give 0xa2.
    int draws = 0;
    RandomBytes source() {
        // The returned function points back at this object, which must outlive its use by a
        // device.
        return [this](std::span<unsigned char> buffer) {
            ++draws;
            for (auto& b : buffer) b = static_cast<unsigned char>(0xa0 + draws);
        };
    }
};

const DeviceFacts facts{"Desktop (x86_64)", "Linux", "Thai"};

}  // namespace

TEST(LocalDevice, IdIsMadeOnceAndKeptInTheDataFolder) {
    TempFolder folder;
    CountingRandom random;
    std::string id = LocalDevice(folder.path(), facts, random.source()).id();
    EXPECT_EQ(id, "a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1");

    LocalDevice again(folder.path(), facts, random.source());
    EXPECT_EQ(again.id(), id);
    EXPECT_EQ(random.draws, 1);
    EXPECT_EQ(again.system_language(), "Thai");
    EXPECT_EQ(again.operating_system(), "Linux");
}

TEST(LocalDevice, DamagedIdFileGetsANewId) {
    TempFolder folder;
    std::ofstream(folder / LocalDevice::file_name) << "../../etc/passwd";
    CountingRandom random;
    EXPECT_EQ(LocalDevice(folder.path(), facts, random.source()).id(), "a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1");
    EXPECT_EQ(LocalDevice(folder.path(), facts, random.source()).id(), "a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1");
    // The first device replaced the damaged text with its new id, so the second one read that id
    // and drew nothing.
    EXPECT_EQ(random.draws, 1);
}
