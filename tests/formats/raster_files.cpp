/*
 * Turns image files into plain pixel arrays that tests can index, and gives those tests a folder
 * to work in and a way to run outside tools. The TIFF reader parses the bytes itself, while the
 * PNG reader lets cairo decode and flattens the result onto white. Both answer an unreadable file
 * with an empty picture, so the width tells a caller whether there is anything to compare.
 */
#include "raster_files.h"

#include <cairo.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace formats_test {

Gray read_gray_tiff(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Gray out;
    if (data.size() < 8) return out;
    const bool little = data[0] == 'I';
    // A read past the end gives 0, so a directory cut short reads as zeros instead of touching
    // bytes outside the data.
    auto u16 = [&](std::size_t at) -> uint32_t {
        if (at + 2 > data.size()) return 0;
        const auto a = static_cast<uint8_t>(data[at]), b = static_cast<uint8_t>(data[at + 1]);
        return little ? a | (b << 8) : (a << 8) | b;
    };
    auto u32 = [&](std::size_t at) -> uint32_t {
        return little ? u16(at) | (u16(at + 2) << 16) : (u16(at) << 16) | u16(at + 2);
    };
    const uint32_t ifd = u32(4);
    const uint32_t entries = u16(ifd);
    uint32_t width = 0, height = 0, bits = 8, compression = 1, rows_per_strip = 0;
    std::vector<uint32_t> offsets;
    for (uint32_t i = 0; i < entries; ++i) {
        const std::size_t e = ifd + 2 + 12 * i;
        const uint32_t tag = u16(e), type = u16(e + 2), count = u32(e + 4);
        auto value = [&](std::size_t k, std::size_t at) { return type == 3 ? u16(at + 2 * k) : u32(at + 4 * k); };
        const std::size_t size = (type == 3 ? 2 : 4) * static_cast<std::size_t>(count);
        // Values of up to four bytes sit in the entry itself, longer ones where the entry points:
        // two 16-bit strip offsets are read at e + 8, two 32-bit ones (8 bytes) at the offset
        // stored there.
        const std::size_t at = size <= 4 ? e + 8 : u32(e + 8);
        if (tag == 256) width = value(0, at);
        if (tag == 257) height = value(0, at);
        if (tag == 258) bits = value(0, at);
        if (tag == 259) compression = value(0, at);
        if (tag == 278) rows_per_strip = value(0, at);
        if (tag == 273)
            for (uint32_t k = 0; k < count; ++k) offsets.push_back(value(k, at));
    }
    if (bits != 8 || compression != 1 || width == 0 || offsets.empty()) return out;
    if (rows_per_strip == 0) rows_per_strip = height;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels.resize(static_cast<std::size_t>(width) * height);
    for (uint32_t row = 0; row < height; ++row) {
        // With 8 rows per strip and a width of 100, row 19 is row 3 of strip 2 and starts 300
        // bytes into it.
        const std::size_t strip = row / rows_per_strip;
        if (strip >= offsets.size()) return {};
        const std::size_t at = offsets[strip] + static_cast<std::size_t>(row % rows_per_strip) * width;
        if (at + width > data.size()) return {};
        std::copy(data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + width),
                  out.pixels.begin() + static_cast<std::ptrdiff_t>(row) * width);
    }
    return out;
}

RgbPicture read_png(const std::filesystem::path& file)
{
    RgbPicture out;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(surface),
                                                          cairo_image_surface_get_height(surface));
        // White goes down first because RGB24 keeps no alpha: a transparent pixel becomes 0xFFFFFF
        // instead of black.
        cairo_t* cr = cairo_create(rgb);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(rgb);
        out.width = cairo_image_surface_get_width(rgb);
        out.height = cairo_image_surface_get_height(rgb);
        // Rows are stepped by cairo's stride, which may exceed 4 * width, and the mask drops the
        // unused top byte.
        const int stride = cairo_image_surface_get_stride(rgb);
        const unsigned char* data = cairo_image_surface_get_data(rgb);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.pixels.push_back(*reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x) & 0xFFFFFF);
        cairo_surface_destroy(rgb);
    }
    cairo_surface_destroy(surface);
    return out;
}

std::filesystem::path scratch_folder(const std::string& name)
{
    // The process id keeps test runs at the same time apart. A second call with the same name
    // empties the folder again.
    const auto folder = std::filesystem::temp_directory_path() / ("tessarion-test-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

int run(const std::string& command)
{
    const int status = std::system(command.c_str());
    // A shell ended by a signal gives -1, which no exit status can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace formats_test
