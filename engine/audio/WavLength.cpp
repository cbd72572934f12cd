/*
 * Walks the chunks of a RIFF file until it has both the byte rate from "fmt " and the size of
 * "data", then divides one by the other. The samples themselves are not read. Other chunks are
 * skipped by their stated size, and the two may come in either order.
 */
#include "engine/audio/WavLength.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace engine {

namespace {

uint32_t little_u32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t little_u16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The array of 5 is four letters and the closing zero, which is not compared.
bool tag_is(const unsigned char* p, const char (&tag)[5]) {
    return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}

// A file this many chunks deep is not a sound we made.
constexpr int max_chunks = 64;

}  // namespace

std::optional<double> wav_length_seconds(const std::filesystem::path& file) {
    std::error_code ec;
    const auto file_size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (!tag_is(riff.data(), "RIFF") || !tag_is(riff.data() + 8, "WAVE")) return std::nullopt;

    uint64_t byte_rate = 0;
    std::optional<uint64_t> data_size;
    uint64_t at = riff.size();
    // The bound at + 8 <= file_size also keeps file_size - body below from wrapping under zero.
    for (int chunk = 0; chunk < max_chunks && at + 8 <= file_size && !(byte_rate && data_size); ++chunk) {
        std::array<unsigned char, 8> head{};
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
        const uint64_t size = little_u32(head.data() + 4);
        const uint64_t body = at + 8;
        if (tag_is(head.data(), "fmt ")) {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
                return std::nullopt;
            const uint16_t format = little_u16(fmt.data());
            const uint16_t channels = little_u16(fmt.data() + 2);
            const uint32_t rate = little_u32(fmt.data() + 4);
            const uint16_t bits = little_u16(fmt.data() + 14);
            // Format 1 is plain PCM. Refusing zeros here keeps byte_rate above zero, so zero can
            // mean "not seen yet".
            if (format != 1 || channels == 0 || rate == 0 || bits == 0 || bits % 8 != 0) return std::nullopt;
            // 44100 Hz, 2 channels and 16 bits give 44100 * 2 * 2 = 176400 bytes a second, so
            // 352800 bytes of data last 2 s.
            byte_rate = uint64_t{rate} * channels * (bits / 8u);
        } else if (tag_is(head.data(), "data")) {
            // A truncated file plays what it holds.
            data_size = std::min(size, file_size - body);
        }
        // A chunk of 5 bytes is followed by one pad byte, so the next starts at body + 6. The
        // 64-bit sum cannot wrap for a 32-bit size.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!byte_rate || !data_size) return std::nullopt;
    return static_cast<double>(*data_size) / byte_rate;
}

}  // namespace engine
