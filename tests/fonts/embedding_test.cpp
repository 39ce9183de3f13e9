// A font's licence bits (OS/2 fsType) decide whether the PDF embeds it or
// draws its text as outlines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "formats/pdf/glyph_outlines.h"
#include "simhost/fonts/system/font_face.h"

namespace {

using simhost::fonts::FontFace;

TEST(Embedding, FsTypeBitsReadAsOpenTypeFontsDefineThem)
{
    struct Case {
        std::uint16_t fs_type;
        bool embeddable;
    } cases[] = {
        {0x0000, true},  // installable
        {0x0002, false}, // restricted licence
        {0x0004, true},  // preview and print
        {0x0008, true},  // editable
        {0x0104, true},  // no subsetting asked: we still may embed
        {0x0204, false}, // bitmaps only
    };
    for (const Case& c : cases) {
        FontFace face;
        face.fs_type = c.fs_type;
        EXPECT_EQ(face.embeddable(), c.embeddable) << std::hex << c.fs_type;
    }
}

// DejaVu Sans with its fsType set to restricted licence embedding.
std::filesystem::path restricted_font()
{
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto u16 = [&](std::size_t at) { return (unsigned char)data[at] << 8 | (unsigned char)data[at + 1]; };
    auto u32 = [&](std::size_t at) { return std::uint32_t(u16(at)) << 16 | u16(at + 2); };
    const int tables = u16(4);
    for (int i = 0; i < tables; ++i) {
        const std::size_t record = 12 + 16 * static_cast<std::size_t>(i);
        if (data.compare(record, 4, "OS/2") == 0) {
            const std::size_t fs_type = u32(record + 8) + 8;
            data[fs_type] = 0;
            data[fs_type + 1] = 2;
        }
    }
    const auto file = std::filesystem::temp_directory_path() / ("tessarion-restricted-" + std::to_string(getpid()) + ".ttf");
    std::ofstream(file, std::ios::binary) << data;
    return file;
}

TEST(Embedding, ARestrictedFontsGlyphsBecomePaths)
{
    const auto file = restricted_font();
    const FontFace& face = simhost::fonts::load_face(file.string(), 0, "DejaVu Sans");
    EXPECT_EQ(face.fs_type, 2);
    EXPECT_FALSE(face.embeddable());

    formats::PlateTextRun run;
    run.size = 10;
    hb_codepoint_t o = 0;
    ASSERT_TRUE(hb_font_get_nominal_glyph(face.hb_font, 'o', &o));
    formats::PlateGlyphRun glyphs{&run};
    glyphs.glyphs.push_back({&face, o, 5, 0, 6, 0, "o"});
    std::string path;
    ASSERT_TRUE(formats::pdf::append_glyph_outlines(path, glyphs));
    // An "o": two closed figures of curves, within its advance from h = 5.
    EXPECT_EQ(std::count(path.begin(), path.end(), 'm'), 2);
    EXPECT_EQ(std::count(path.begin(), path.end(), 'h'), 2);
    EXPECT_NE(path.find(" c\n"), std::string::npos);
    std::filesystem::remove(file);

    // An embeddable face draws no outlines.
    const FontFace& open = simhost::fonts::load_face("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, "DejaVu Sans");
    glyphs.glyphs[0].face = &open;
    std::string none;
    EXPECT_FALSE(formats::pdf::append_glyph_outlines(none, glyphs));
}

} // namespace
