// Reading the pictures the checking tools write: PNG through cairo, and the
// uncompressed 8-bit gray TIFFs of Ghostscript's separation device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace formats_test {

struct Gray {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels; // 255 no ink, 0 full ink
    uint8_t at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

struct RgbPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // 0xRRGGBB
    uint32_t at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

// Empty (width 0) when the file cannot be read.
Gray read_gray_tiff(const std::filesystem::path& file);
RgbPicture read_png(const std::filesystem::path& file);

// A fresh folder under the build's temporary folder.
std::filesystem::path scratch_folder(const std::string& name);
// Runs a shell command; answers its exit status.
int run(const std::string& command);

} // namespace formats_test
