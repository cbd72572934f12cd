/*
 * Builds small wave files byte by byte, writes each to one temporary file and compares the length
 * read from it with the expected seconds, or with nullopt where no length can be given. The
 * helpers nest: numbers go into chunks, and chunks into the RIFF frame.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/audio/WavLength.h"

using namespace engine;

namespace {

// Lowest byte first: 1000 becomes E8 03 00 00.
std::string u32(uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string u16(uint16_t v) { return {char(v), char(v >> 8)}; }

std::string chunk(const std::string& tag, const std::string& body) {
    std::string out = tag + u32(static_cast<uint32_t>(body.size())) + body;
    // The padding byte isn't counted in the size: "abc" says 3 but takes 4 bytes.
    if (body.size() % 2) out += '\0';
    return out;
}

std::string fmt(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
    // Bytes per sample frame: 2 channels of 16 bits give 4, so 1000 Hz needs 4000 bytes a second.
    const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
    return chunk("fmt ",
                 u16(format) + u16(channels) + u32(rate) + u32(rate * block) + u16(block) + u16(bits));
}

std::string riff(const std::string& chunks) {
    // The 4 counts the "WAVE" tag.
    return "RIFF" + u32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

}  // namespace

TEST(WavLength, ReadsTheLengthFromTheHeaderAndRejectsWhatItCannotTrust) {
    const std::string second_mono(2000, '\0');  // 1000 samples of 16 bits at 1000 Hz
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<double> length;
    };
    // The 2000 data bytes last 1.0 s in mono and 0.5 s in stereo. The truncated case claims 4000
    // bytes, but only the 2000 present count.
    const Case cases[] = {
        {"plain", riff(fmt(1, 1, 1000, 16) + chunk("data", second_mono)), 1.0},
        {"stereo and an odd-sized chunk first",
         riff(chunk("LIST", "abc") + fmt(1, 2, 1000, 16) + chunk("data", second_mono)), 0.5},
        {"truncated data plays what it holds", riff(fmt(1, 1, 1000, 16)) + "data" + u32(4000) + second_mono,
         1.0},
        {"not a wave", "RIFX" + std::string(40, '\0'), std::nullopt},
        {"compressed", riff(fmt(2, 1, 1000, 16) + chunk("data", second_mono)), std::nullopt},
        {"no sample rate", riff(fmt(1, 1, 0, 16) + chunk("data", second_mono)), std::nullopt},
        {"no data", riff(fmt(1, 1, 1000, 16)), std::nullopt},
        {"cut inside the header", riff(fmt(1, 1, 1000, 16)).substr(0, 20), std::nullopt},
    };
    const auto file =
        std::filesystem::temp_directory_path() / ("wav_length_test_" + std::to_string(::getpid()) + ".wav");
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the read.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(wav_length_seconds(file), c.length) << c.what;
    }
    std::filesystem::remove(file);
    EXPECT_EQ(wav_length_seconds(file), std::nullopt) << "missing file";
}
