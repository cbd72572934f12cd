#pragma once
// PNG files as straight-alpha RGBA bytes: the atlas tool writes them, tests
// and tools read them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // row by row from the top, 4 bytes a pixel
    const uint8_t* at(int x, int y) const { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

// False with a reason when the file is missing or not an image.
bool read_png(const std::filesystem::path& path, RgbaImage& image, std::string& error);
bool write_png(const std::filesystem::path& path, const RgbaImage& image, std::string& error);

}  // namespace engine
