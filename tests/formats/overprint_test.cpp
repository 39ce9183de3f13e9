// Overprinting as the art says (tessarion:overprint) and as the prepress
// rule for black says (OverprintRule::black), judged on the plates
// Ghostscript's separation device makes of our PDF and on our own
// separation preview: an overprinting object leaves the 8 % yellow under
// it whole, a knocking-out one leaves a hole in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "formats/format_error.h"
#include "formats/out/plate_frame.h"
#include "formats/pdf_writer.h"
#include "formats/separations_writer.h"
#include "formats/out/text_access.h"
#include "formats/svg_reader.h"
#include "formats/svg_writer.h"
#include "plate_checks.h"
#include "svg_fixture.h"

namespace {

using formats_test::Gray;

// Goes in front of every case's art, though only a fill of url(#pms) makes use of it. The CMYK
// alternate has 0 yellow, so the spot could add nothing to the yellow plate even if it were
// printed from its alternate.
const char* kSpot = R"svg(<defs><linearGradient id="pms" inkscape:swatch="solid" inkscape:label="PANTONE 300 C"
 tessarion:spot="true"><stop offset="0" style="stop-color:#0072ce icc-color(cmyk, 1, 0.44, 0, 0)"/></linearGradient></defs>
)svg";
// The tint every object lies on: 10..90 px square.
const char* kBackground = R"svg(<rect x="10" y="10" width="80" height="80" fill="device-cmyk(0 0 0.08 0)"/>
)svg";

// One object over the tint, with the outcome expected of both renderers. overprint_black switches
// the rule on in the writers' options; an overprint asked for by the art is written in top itself.
struct Case {
    const char* what;
    const char* top; // drawn over the background, across its middle (50, 50)
    bool overprint_black;
    bool yellow_whole;
    const char* ink; // the plate the top object prints on
};

// No top object has yellow of its own, so under it the yellow plate shows either the tint or bare
// paper. Most cases come in pairs that differ in one attribute or in the rule. The rich black has
// the rule on and still knocks out, because its 60 % cyan takes it out of the rule's reach.
const Case kCases[] = {
    {"a black line the art overprints", R"svg(<path d="M20 50 H80" stroke="device-cmyk(0 0 0 1)" stroke-width="6" fill="none" tessarion:overprint="stroke"/>)svg", false, true, "Black"},
    {"a black line that knocks out", R"svg(<path d="M20 50 H80" stroke="device-cmyk(0 0 0 1)" stroke-width="6" fill="none"/>)svg", false, false, "Black"},
    {"a fill's overprint is not the stroke's", R"svg(<path d="M20 50 H80" stroke="device-cmyk(0 0 0 1)" stroke-width="6" fill="none" tessarion:overprint="fill"/>)svg", false, false, "Black"},
    {"a group's overprint is its members'", R"svg(<g tessarion:overprint="both"><path d="M20 50 H80" stroke="device-cmyk(0 0 0 1)" stroke-width="6" fill="none"/></g>)svg", false, true, "Black"},
    {"black text under the black rule", R"svg(<text x="14" y="56" font-size="18" fill="device-cmyk(0 0 0 1)">HIM</text>)svg", true, true, "Black"},
    {"black text without the rule", R"svg(<text x="14" y="56" font-size="18" fill="device-cmyk(0 0 0 1)">HIM</text>)svg", false, false, "Black"},
    {"rich black is not 100 % black alone", R"svg(<rect x="30" y="30" width="40" height="40" fill="device-cmyk(0.6 0 0 1)"/>)svg", true, false, "Black"},
    {"cyan overprinting leaves the yellow (overprint mode 1)", R"svg(<rect x="30" y="30" width="40" height="40" fill="device-cmyk(1 0 0 0)" tessarion:overprint="fill"/>)svg", false, true, "Cyan"},
    {"a spot overprinting leaves the process plates", R"svg(<rect x="30" y="30" width="40" height="40" fill="url(#pms)" tessarion:overprint="fill"/>)svg", false, true, "PANTONE 300 C"},
    {"a spot that knocks out", R"svg(<rect x="30" y="30" width="40" height="40" fill="url(#pms)"/>)svg", false, false, "PANTONE 300 C"},
};

// Where a point of the label file (px, y down, a page of 75 pt) lands in a
// 72 dpi picture of the plate.
struct PlatePixels {
    // Must come from the same document as the plates, since pixels count from the frame's left and
    // top edges.
    HostRect frame;
    // A px is 0.75 pt, and at 72 dpi a pixel is one point, so no further scale is needed. With
    // frame.left at 0, px 14 gives 10.5, cut to pixel 10.
    int x(double px) const { return static_cast<int>(px * 0.75 - frame.left); }
    // The inner term turns y down into points up from the page's bottom (py 14 gives 64.5);
    // subtracting it from the frame's top turns it back into rows down.
    int y(double py) const { return static_cast<int>(frame.top - (75 - py * 0.75)); }
};

// Every pixel well inside the background holds the same yellow.
bool whole(const Gray& plate, const PlatePixels& at)
{
    // Each starts at the opposite end of the scale, so the first pixel sets both. The range 14 to
    // 86 stays 4 px, or 3 pixels, inside the tint's 10 to 90, which keeps its soft edges out of
    // the spread.
    int least = 255, most = 0;
    for (int y = at.y(14); y <= at.y(86); ++y)
        for (int x = at.x(14); x <= at.x(86); ++x) {
            least = std::min<int>(least, plate.at(x, y));
            most = std::max<int>(most, plate.at(x, y));
        }
    // 8 % ink is a gray of about 235 and a hole is 255, a spread of 20 against the 2 allowed for
    // rounding. The second test turns down a plate with no yellow at all, which would be just as
    // even at 255.
    return most - least <= 2 && most < 250;
}

// Gray runs from 0 for full ink to 255 for none, so this counts pixels with more than about half
// ink; the 8 % tint is not among them.
int inked_pixels(const Gray& plate)
{
    return static_cast<int>(std::count_if(plate.pixels.begin(), plate.pixels.end(), [](uint8_t v) { return v < 128; }));
}

// Takes the separation through a PNG file, so that it can be judged by the same functions as
// Ghostscript's plate. The frame is worked out as the test does it for PlatePixels, which keeps
// the two in register.
Gray our_plate(simhost::Document& document, const std::string& ink, const formats::SeparationOptions& options,
               const std::filesystem::path& folder)
{
    const auto file = folder / formats::separation_file_name(ink);
    {
        // The stream has to be closed, and so flushed, before the file is read back; the block's
        // end does that.
        std::ofstream out(file, std::ios::binary);
        formats::write_separation(document, formats::plate_frame(document), ink, out, options);
    }
    const auto picture = formats_test::read_png(file);
    Gray gray{picture.width, picture.height, {}};
    // Keeps the lowest channel alone, which is enough for a gray picture, where the three are
    // equal.
    for (uint32_t p : picture.pixels) gray.pixels.push_back(static_cast<uint8_t>(p & 0xFF));
    return gray;
}

} // namespace

// Every case is judged four times: the yellow plate and the object's own plate, from Ghostscript
// and from our writer, against one expectation.
TEST(Overprint, TheYellowUnderAnOverprintingObjectStaysWhole)
{
    int n = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        formats::LabelFile label = formats_test::read(std::string(kSpot) + kBackground + c.top);
        const PlatePixels at{formats::plate_frame(*label.document)};
        // A folder for each case, so a plate left by an earlier one cannot be read in its place.
        const auto folder = formats_test::scratch_folder("overprint-" + std::to_string(n++));
        formats::PdfOptions options;
        options.overprint.black = c.overprint_black;
        formats::write_pdf_file(*label.document, folder / "plate.pdf", options);
        // The 72 dpi is what PlatePixels counts on; another resolution would need a scale there.
        ASSERT_TRUE(formats_test::tiffsep(folder / "plate.pdf", folder / "gs", 72));

        const Gray gs_yellow = formats_test::tiffsep_plate(folder / "gs", "Yellow");
        const Gray gs_ink = formats_test::tiffsep_plate(folder / "gs", c.ink);
        // An empty picture has no pixels to look up, so the test stops here before whole() reads
        // any.
        ASSERT_GT(gs_yellow.width, 0);
        ASSERT_GT(gs_ink.width, 0);
        EXPECT_EQ(whole(gs_yellow, at), c.yellow_whole) << "Ghostscript's yellow plate";
        // Shows that the object was printed at all: one that was dropped would also leave the
        // yellow whole. The 6 px line covers 45 by 4.5 points, some 200 pixels, far above the 20
        // asked for.
        EXPECT_GT(inked_pixels(gs_ink), 20) << "Ghostscript's " << c.ink << " plate";

        formats::SeparationOptions ours;
        // Has to match the PDF's setting above, as the two writers take the rule from separate
        // options.
        ours.overprint.black = c.overprint_black;
        const Gray yellow = our_plate(*label.document, "Yellow", ours, folder);
        const Gray ink = our_plate(*label.document, c.ink, ours, folder);
        EXPECT_EQ(whole(yellow, at), c.yellow_whole) << "our yellow plate";
        EXPECT_GT(inked_pixels(ink), 20) << "our " << c.ink << " plate";
    }
}

TEST(Overprint, TheReaderTakesWhichPaintsOverprint)
{
    struct Reading {
        const char* value;
        bool fill, stroke;
    };
    // Both paints are present on the rectangle, so each value is checked for the flag it sets and
    // for the one it must leave alone.
    const Reading kReadings[] = {{"fill", true, false}, {"stroke", false, true}, {"both", true, true}, {"none", false, false}};
    for (const auto& r : kReadings) {
        formats::LabelFile label = formats_test::read(
            std::string(R"svg(<rect width="10" height="10" fill="#f00" stroke="#00f" tessarion:overprint=")svg") +
            r.value + R"svg("/>)svg");
        const simhost::Art& art = formats_test::top(label);
        EXPECT_EQ(art.style->fill.overprint != 0, r.fill) << r.value;
        EXPECT_EQ(art.style->stroke.overprint != 0, r.stroke) << r.value;
    }
    try {
        // If the value is accepted, the next line records the failure; a FormatError skips it, and
        // its message must then quote the value and list the accepted ones.
        formats_test::read(R"svg(<rect width="10" height="10" tessarion:overprint="yes"/>)svg");
        ADD_FAILURE() << "an overprint the reader does not know is taken";
    } catch (const formats::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("tessarion:overprint=\"yes\": use fill, stroke, both or none"),
                  std::string::npos)
            << e.what();
    }
}

TEST(Overprint, TheSvgPlateReadsBackWithItsOverprint)
{
    // The order matters: the loop below walks four rectangles, and the fifth object must be the
    // text.
    formats::LabelFile label = formats_test::read(R"svg(
<rect x="10" y="10" width="20" height="20" fill="#f00" stroke="#00f" tessarion:overprint="fill"/>
<rect x="40" y="10" width="20" height="20" fill="#f00" stroke="#00f" tessarion:overprint="stroke"/>
<rect x="70" y="10" width="20" height="20" fill="#f00" stroke="#00f" tessarion:overprint="both"/>
<rect x="10" y="40" width="20" height="20" fill="#f00" stroke="#00f"/>
<text x="10" y="90" font-size="12" fill="device-cmyk(0 0 0 1)" tessarion:overprint="fill">Job</text>)svg");
    std::ostringstream out;
    formats::write_svg(*label.document, out);
    formats::LabelFile again = formats::read_svg(out.str(), "plate.svg");
    const simhost::Art* before = label.document->layers().front()->root->first_child;
    const simhost::Art* after = again.document->layers().front()->root->first_child;
    // Steps through both sibling lists together, comparing the second reading with the first. When
    // it ends, after stands on the fifth object.
    for (int n = 0; n < 4; ++n, before = before->next, after = after->next) {
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->style->fill.overprint, before->style->fill.overprint) << n;
        EXPECT_EQ(after->style->stroke.overprint, before->style->stroke.overprint) << n;
    }
    // The text's run keeps it too.
    ASSERT_NE(after, nullptr);
    ASSERT_EQ(after->type, kHostTextArt);
    const formats::TextView text = formats::text_view(*after);
    // front() on an empty list is undefined, so the test must stop here if there are no runs.
    ASSERT_FALSE(text.runs.empty());
    EXPECT_TRUE(text.runs.front().style.fill.overprint);
}
