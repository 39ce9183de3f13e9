// Placed images: PNG and JPEG read from a data: URL or a file beside the
// label (and from nowhere else), placed as preserveAspectRatio says, and
// printed by every output: the PDF as image XObjects written once (a JPEG
// as it is, a PNG's alpha as a soft mask), the preview through cairo, the
// SVG as data: URLs.  Checked with pdfimages, pdftoppm and rsvg-convert.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <algorithm>
#include <sstream>

#include "formats/image/image_decoding.h"
#include "formats/pdf_writer.h"
#include "formats/png_writer.h"
#include "formats/svg_in/image_box.h"
#include "formats/svg_writer.h"
#include "raster_files.h"
#include "simhost/document/placed_data.h"
#include "svg_fixture.h"

namespace {

namespace fs = std::filesystem;
using formats_test::run;
using simhost::PlacedImage;

const fs::path kImages = TESSARION_TEST_IMAGES;

std::string bytes_of(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string base64(const std::string& in)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < in.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(in[i]) << 16;
        if (i + 1 < in.size()) v |= static_cast<unsigned char>(in[i + 1]) << 8;
        if (i + 2 < in.size()) v |= static_cast<unsigned char>(in[i + 2]);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < in.size() ? kAlphabet[(v >> 6) & 63] : '=';
        out += i + 2 < in.size() ? kAlphabet[v & 63] : '=';
    }
    return out;
}

// The three fixtures were made by rsvg-convert (logo.png: a red band
// along the top of its left half and a half-transparent blue circle) and Ghostscript (photo.jpg: red then
// green halves; cmyk.jpg: black then cyan halves, an Adobe CMYK JPEG).
struct Decoded {
    const char* file;
    PlacedImage::Encoding encoding;
    PlacedImage::Colors colors;
    int width, height;
    bool alpha, inverted;
    int left_first; // the first sample of the top-left pixel
};

TEST(PlacedImagesTest, PngAndJpegDecodeToTheirSamples)
{
    const Decoded cases[] = {
        {"logo.png", PlacedImage::Encoding::png, PlacedImage::Colors::rgb, 40, 20, true, false, 208},
        {"photo.jpg", PlacedImage::Encoding::jpeg, PlacedImage::Colors::rgb, 32, 16, false, false, 254},
        {"cmyk.jpg", PlacedImage::Encoding::jpeg, PlacedImage::Colors::cmyk, 16, 16, false, true, 255},
    };
    for (const Decoded& c : cases) {
        SCOPED_TRACE(c.file);
        const auto image = formats::decode_image(bytes_of(kImages / c.file));
        EXPECT_EQ(image->encoding, c.encoding);
        EXPECT_EQ(image->colors, c.colors);
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        EXPECT_EQ(image->has_alpha, c.alpha);
        EXPECT_EQ(image->inverted_cmyk, c.inverted);
        ASSERT_EQ(image->samples.size(), static_cast<std::size_t>(c.width) * c.height * image->samples_per_pixel());
        EXPECT_NEAR(image->samples[0], c.left_first, 3);
    }
    // The right half of the photo is green, of the CMYK picture cyan
    // (inverted: 0 is full ink), and the logo's circle half transparent.
    const auto photo = formats::decode_image(bytes_of(kImages / "photo.jpg"));
    const std::size_t right = (8 * 32 + 28) * 3;
    EXPECT_LT(photo->samples[right], 30);
    EXPECT_GT(photo->samples[right + 1], 120);
    const auto cmyk = formats::decode_image(bytes_of(kImages / "cmyk.jpg"));
    EXPECT_LT(cmyk->samples[(8 * 16 + 12) * 4], 30);
    EXPECT_GT(cmyk->samples[(8 * 16 + 12) * 4 + 3], 225);
    const auto logo = formats::decode_image(bytes_of(kImages / "logo.png"));
    EXPECT_NEAR(logo->samples[(10 * 40 + 30) * 4 + 3], 128, 2);
}

TEST(PlacedImagesTest, WhatIsNoImageIsRefusedWithItsReason)
{
    const std::string png = bytes_of(kImages / "logo.png"), jpeg = bytes_of(kImages / "photo.jpg");
    const struct {
        const char* what;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"a GIF", "GIF89a\x01\x00\x01\x00", "not a PNG or JPEG image"},
        {"nothing", "", "not a PNG or JPEG image"},
        {"a PNG cut short", png.substr(0, 60), "the PNG data is damaged"},
        {"a JPEG cut short", jpeg.substr(0, 100), "the JPEG data is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            formats::decode_image(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const formats::ImageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(PlacedImagesTest, PreserveAspectRatioPlacesThePicture)
{
    // A 2:1 picture in a 40 × 40 box at (10, 10).
    const struct {
        const char* value;
        formats::svg::ImageBox box;
    } cases[] = {
        {"", {10, 20, 40, 20, false}},
        {"xMidYMid meet", {10, 20, 40, 20, false}},
        {"xMinYMin", {10, 10, 40, 20, false}},
        {"xMaxYMax meet", {10, 30, 40, 20, false}},
        {"none", {10, 10, 40, 40, false}},
        {"xMidYMid slice", {-10, 10, 80, 40, true}},
        {"defer xMaxYMin slice", {-30, 10, 80, 40, true}},
        {"nonsense", {10, 20, 40, 20, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto box = formats::svg::fitted_image(c.value, 10, 10, 40, 40, 200, 100);
        EXPECT_DOUBLE_EQ(box.x, c.box.x);
        EXPECT_DOUBLE_EQ(box.y, c.box.y);
        EXPECT_DOUBLE_EQ(box.width, c.box.width);
        EXPECT_DOUBLE_EQ(box.height, c.box.height);
        EXPECT_EQ(box.clipped, c.box.clipped);
    }
}

// A label in a folder of its own with the fixtures beside it, and a file
// outside the folder that a link must not reach.
class LabelFolder {
public:
    LabelFolder() : root_(formats_test::scratch_folder("placed-images")), folder_(root_ / "job")
    {
        fs::create_directories(folder_ / "art");
        for (const char* name : {"logo.png", "photo.jpg", "cmyk.jpg"}) fs::copy_file(kImages / name, folder_ / "art" / name);
        fs::copy_file(kImages / "logo.png", root_ / "secret.png");
        fs::create_symlink(root_ / "secret.png", folder_ / "art" / "inside-link.png");
        std::ofstream(folder_ / "art" / "notes.png") << "not a picture";
    }
    formats::LabelFile read(const std::string& body) const
    {
        const fs::path label = folder_ / "label.svg";
        std::ofstream(label) << formats_test::svg(body, "width=\"200\" height=\"100\"");
        return formats::read_svg_file(label);
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_, folder_;
};

simhost::PlacedData* placed_of(formats::LabelFile& file)
{
    simhost::Art& art = formats_test::top(file);
    return art.placed().get();
}

TEST(PlacedImagesTest, ALinkIsReadOnlyAsAnImageInsideTheLabelsFolder)
{
    const LabelFolder folder;
    const std::string secret = (folder.root() / "secret.png").string();
    const struct {
        const char* href;
        const char* warning; // empty: the picture is read
    } cases[] = {
        {"art/logo.png", ""},
        {"art/photo%2Ejpg", ""},
        {"./art/../art/cmyk.jpg", ""},
        {"art/missing.png", "\"art/missing.png\" is missing"},
        {"../secret.png", "\"../secret.png\" is outside the label's folder"},
        {"art/inside-link.png", "is outside the label's folder"},
        {"https://example.com/logo.png", "is not fetched"},
        {"art/notes.png", "\"art/notes.png\": not a PNG or JPEG image"},
        {"art", "\"art\" is not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.href);
        auto file = folder.read("<image width=\"40\" height=\"20\" href=\"" + std::string(c.href) + "\"/>");
        const simhost::PlacedData* placed = placed_of(file);
        ASSERT_NE(placed, nullptr);
        if (*c.warning) {
            EXPECT_EQ(placed->image, nullptr);
            ASSERT_EQ(file.warnings.size(), 1u);
            EXPECT_NE(file.warnings[0].message.find(c.warning), std::string::npos) << file.warnings[0].message;
            EXPECT_EQ(file.warnings[0].element, "<image>");
        } else {
            EXPECT_NE(placed->image, nullptr);
            EXPECT_TRUE(file.warnings.empty()) << file.warnings[0].message;
        }
    }
    // The absolute name of a file outside is refused as well.
    auto file = folder.read("<image width=\"40\" height=\"20\" href=\"" + secret + "\"/>");
    EXPECT_EQ(placed_of(file)->image, nullptr);
    // A label read from text has no folder: only data: URLs are read.
    auto from_text = formats_test::read("<image width=\"40\" height=\"20\" href=\"logo.png\"/>");
    EXPECT_EQ(placed_of(from_text)->image, nullptr);
    EXPECT_NE(from_text.warnings.at(0).message.find("the label came from no folder"), std::string::npos);
    auto data = formats_test::read("<image width=\"40\" height=\"20\" href=\"data:image/png;base64," +
                                   base64(bytes_of(kImages / "logo.png")) + "\"/>");
    ASSERT_NE(placed_of(data)->image, nullptr);
    EXPECT_EQ(placed_of(data)->image->width, 40);
}

// Every output draws the pictures where rsvg-convert draws them: the
// label's own render is the reference, the PDF through pdftoppm, the
// preview, and the plate's SVG through rsvg-convert again.
TEST(PlacedImagesTest, EveryOutputDrawsThePicturesWhereRsvgDoes)
{
    const fs::path folder = formats_test::scratch_folder("placed-images-render");
    for (const char* name : {"logo.png", "photo.jpg", "cmyk.jpg"}) fs::copy_file(kImages / name, folder / name);
    const std::string body = "<rect width=\"200\" height=\"100\" fill=\"#ffee88\"/>"
                             "<image x=\"10\" y=\"10\" width=\"80\" height=\"40\" href=\"logo.png\"/>"
                             "<image x=\"110\" y=\"10\" width=\"40\" height=\"40\" href=\"photo.jpg\""
                             " preserveAspectRatio=\"xMinYMid slice\"/>"
                             "<image x=\"10\" y=\"55\" width=\"40\" height=\"40\" href=\"data:image/jpeg;base64," +
                             base64(bytes_of(kImages / "cmyk.jpg")) + "\"/>";
    const fs::path label = folder / "label.svg";
    std::ofstream(label) << formats_test::svg(body, "width=\"200\" height=\"100\"");
    formats::LabelFile file = formats::read_svg_file(label);
    ASSERT_TRUE(file.warnings.empty());
    simhost::Document& doc = *file.document;
    // Frame the outputs on the page, as the label's own render is.
    const HostRect page = doc.page;
    {
        std::ofstream pdf(folder / "plate.pdf", std::ios::binary), svg(folder / "plate.svg", std::ios::binary),
            preview(folder / "preview.png", std::ios::binary);
        formats::write_pdf(doc, page, pdf);
        formats::write_svg(doc, page, svg);
        formats::PngOptions png;
        png.pixels_per_point = 400.0 / 150; // the page is 150 pt wide
        formats::write_png(doc, page, preview, png);
    }
    const std::string f = folder.string();
    ASSERT_EQ(run("rsvg-convert -w 400 -h 200 '" + f + "/label.svg' -o '" + f + "/reference.png'"), 0);
    ASSERT_EQ(run("pdftoppm -png -singlefile -scale-to-x 400 -scale-to-y 200 '" + f + "/plate.pdf' '" + f + "/pdf'"), 0);
    ASSERT_EQ(run("rsvg-convert -w 400 -h 200 '" + f + "/plate.svg' -o '" + f + "/svg.png'"), 0);

    const auto reference = formats_test::read_png(folder / "reference.png");
    // Inside each picture, away from its edges (px of the label, at 2×).
    // Poppler shows DeviceCMYK through a profile of its own, rsvg and the
    // preview as (1 - c)(1 - k): the CMYK picture's colors are further apart
    // in the PDF's render.
    const struct {
        const char* what;
        int x, y;
        bool cmyk;
    } probes[] = {
        {"the logo's red square", 40, 40, false},      {"the logo's half-blue circle", 140, 40, false},
        {"the logo's clear corner", 92, 24, false},    {"the logo's clear lower left", 40, 84, false},    {"the photo's red half, sliced", 250, 50, false},
        {"the photo's cut-off green", 296, 50, false}, {"the CMYK black half", 30, 150, true},
        {"the CMYK cyan half", 70, 150, true},         {"the background", 380, 180, false},
    };
    for (const char* output : {"pdf.png", "preview.png", "svg.png"}) {
        const auto picture = formats_test::read_png(folder / output);
        ASSERT_EQ(picture.width, 400) << output;
        for (const auto& probe : probes) {
            SCOPED_TRACE(std::string(output) + ": " + probe.what);
            const uint32_t want = reference.at(probe.x, probe.y), got = picture.at(probe.x, probe.y);
            const int tolerance = probe.cmyk && std::string(output) == "pdf.png" ? 96 : 24;
            for (int shift : {16, 8, 0})
                EXPECT_NEAR(static_cast<int>((got >> shift) & 255), static_cast<int>((want >> shift) & 255), tolerance)
                    << std::hex << got << " vs " << want;
        }
    }
}

// A picture on every copy of a plate is one image object: pdfimages lists
// the one XObject (and the logo's soft mask) however often it is drawn.
TEST(PlacedImagesTest, ThePdfWritesEachPictureOnceAndAJpegAsItIs)
{
    const fs::path folder = formats_test::scratch_folder("placed-images-pdf");
    fs::copy_file(kImages / "logo.png", folder / "logo.png");
    fs::copy_file(kImages / "photo.jpg", folder / "photo.jpg");
    std::string body;
    for (int i = 0; i < 3; ++i)
        body += "<use href=\"#pictures\" x=\"" + std::to_string(60 * i) + "\"/>";
    body = "<defs><g id=\"pictures\"><image width=\"40\" height=\"20\" href=\"logo.png\"/>"
           "<image y=\"30\" width=\"32\" height=\"16\" href=\"photo.jpg\"/></g></defs>" + body;
    const fs::path label = folder / "label.svg";
    std::ofstream(label) << formats_test::svg(body, "width=\"200\" height=\"100\"");
    formats::LabelFile file = formats::read_svg_file(label);
    {
        std::ofstream pdf(folder / "plate.pdf", std::ios::binary);
        formats::write_pdf(*file.document, file.document->page, pdf);
    }
    const std::string f = folder.string();
    ASSERT_EQ(run("qpdf --check '" + f + "/plate.pdf' > /dev/null"), 0);
    ASSERT_EQ(run("pdfimages -list '" + f + "/plate.pdf' > '" + f + "/list.txt'"), 0);
    std::istringstream list(bytes_of(folder / "list.txt"));
    std::string line;
    std::getline(list, line);
    std::getline(list, line);
    std::map<std::string, int> uses; // by "type width height color enc object"
    while (std::getline(list, line)) {
        std::istringstream words(line);
        std::string page, num, type, width, height, color, comp, bpc, enc, interp, object;
        words >> page >> num >> type >> width >> height >> color >> comp >> bpc >> enc >> interp >> object;
        ++uses[type + " " + width + "x" + height + " " + color + " " + enc + " " + object];
    }
    std::vector<std::string> kinds;
    for (const auto& [kind, count] : uses) {
        EXPECT_EQ(count, 3) << kind;
        kinds.push_back(kind.substr(0, kind.rfind(' ')));
    }
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<std::string>{"image 32x16 rgb jpeg", "image 40x20 rgb image", "smask 40x20 gray image"}));
    // The JPEG's own bytes are in the file.
    EXPECT_NE(bytes_of(folder / "plate.pdf").find(bytes_of(folder / "photo.jpg")), std::string::npos);

    // An RGB picture prints on the process plates: the photo's red half on
    // magenta and yellow, not on cyan; its green half on cyan and yellow.
    ASSERT_EQ(run("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=tiffsep -r72 -sCompression=none -sOutputFile='" + f +
                  "/p.tif' '" + f + "/plate.pdf'"),
              0);
    const auto plate = [&](const char* ink) { return formats_test::read_gray_tiff(folder / (std::string("p(") + ink + ").tif")); };
    const auto cyan = plate("Cyan"), magenta = plate("Magenta"), yellow = plate("Yellow");
    ASSERT_GT(cyan.width, 0);
    // The photo of the first copy: 32 × 16 px at (0, 30) px, 0.75 pt a px.
    const int red_x = 6, green_x = 18, row = 28;
    EXPECT_GT(cyan.at(red_x, row), 200);
    EXPECT_LT(magenta.at(red_x, row), 60);
    EXPECT_LT(yellow.at(red_x, row), 60);
    EXPECT_LT(cyan.at(green_x, row), 100);
    EXPECT_GT(magenta.at(green_x, row), 150);
    EXPECT_LT(yellow.at(green_x, row), 60);
}

} // namespace

namespace {

// An image of an SVG file is its art: a group clipped to the image's box,
// holding the drawing fitted into the box (here a 20 × 10 drawing in a
// 40 × 40 box: 40 × 20, centred).  A drawing that shows itself stops at a
// depth, with a warning.
TEST(PlacedImagesTest, AnSvgImageIsReadAsItsArt)
{
    const fs::path folder = formats_test::scratch_folder("svg-images");
    std::ofstream(folder / "badge.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 2 1\">"
           "<rect id=\"inside\" width=\"2\" height=\"1\" fill=\"#00ff00\"/></svg>";
    std::ofstream(folder / "loop.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                                          "<image width=\"10\" height=\"10\" href=\"loop.svg\"/></svg>";
    const struct {
        const char* what;
        std::string image;
    } cases[] = {
        {"a file", "href=\"badge.svg\""},
        {"a data: URL", "href=\"data:image/svg+xml;utf8,%3Csvg xmlns='http://www.w3.org/2000/svg' width='20' "
                        "height='10' viewBox='0 0 2 1'%3E%3Crect width='2' height='1' fill='%2300ff00'/%3E%3C/svg%3E\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(folder / "label.svg") << formats_test::svg("<image x=\"10\" y=\"10\" width=\"40\" height=\"40\" " +
                                                                 c.image + "/>");
        formats::LabelFile file = formats::read_svg_file(folder / "label.svg");
        EXPECT_TRUE(file.warnings.empty());
        simhost::Art& group = formats_test::top(file);
        ASSERT_EQ(group.type, kHostGroupArt);
        EXPECT_TRUE(group.clipped);
        ASSERT_NE(group.first_child, nullptr);
        simhost::Art& rect = *group.first_child;
        ASSERT_EQ(rect.type, kHostPathArt);
        EXPECT_EQ(rect.style->fill.color.kind, kHostThreeColor);
        // 10..50 px across, 20..40 px down: in points, v up from 75.
        const HostRect bounds = formats_test::bounds(rect);
        EXPECT_NEAR(bounds.left, 7.5, 1e-3);
        EXPECT_NEAR(bounds.right, 37.5, 1e-3);
        EXPECT_NEAR(bounds.top, 75 - 15, 1e-3);
        EXPECT_NEAR(bounds.bottom, 75 - 30, 1e-3);
    }
    std::ofstream(folder / "label.svg") << formats_test::svg("<image width=\"40\" height=\"40\" href=\"loop.svg\"/>");
    formats::LabelFile loop = formats::read_svg_file(folder / "label.svg");
    ASSERT_EQ(loop.warnings.size(), 1u);
    EXPECT_NE(loop.warnings[0].message.find("SVG images nested more than 4 deep"), std::string::npos);
}

} // namespace
