// The command's PDF on Ghostscript's separation device: the registration
// marks print on every plate, a spot ink only on its own, process colors
// only on their components' plates.
#include <gtest/gtest.h>

#include <algorithm>

#include "command_run.h"
#include "raster_files.h"

// One run writes the plate as PDF and as JSON. Ghostscript splits the PDF into a gray image for
// each ink, and the JSON's art bounds say which pixel of those images a point of the plate falls
// on.
TEST(CommandPlatesTest, EveryInkOnItsOwnPlatesAndRegistrationOnAll)
{
    cli_test::CommandRun run("plates");
    run.write("label.svg", cli_test::small_label());
    const auto result = run.run({"label.svg", "--set", "BearerBarsOn=Block", "--set", "RegMarksList=Off", "--set",
                                 "CMPosition=Off", "--set", "ColorsList=Off", "--set", "LabelSide=Off", "-o", "p.pdf",
                                 "-o", "p.json"});
    ASSERT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(formats_test::run("qpdf --check '" + run.file("p.pdf").string() + "' > /dev/null"), 0);
    // At 72 dots per inch a pixel is one point, so the pixel lookup below needs an offset but no
    // scaling.
    ASSERT_EQ(formats_test::run("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=tiffsep -r72 -sCompression=none -sOutputFile='" +
                                run.file("s.tif").string() + "' '" + run.file("p.pdf").string() + "'"),
              0);
    // The page is the plate's frame: everything with 18 pt round it.
    double left = 1e9, top = -1e9;
    const auto written = run.json("p.json");
    for (const auto& art : written["document"]["layers"][0]["art"]) {
        // Bounds hold the left edge first and the top second, and v grows upwards, so the frame's
        // top is the largest value and its left the smallest.
        left = std::min(left, art["bounds"][0].get<double>());
        top = std::max(top, art["bounds"][1].get<double>());
    }
    left -= 18;
    top += 18;
    struct Probe {
        const char* what;
        double h, v;
        bool cyan, magenta, yellow, black, spot;
    };
    const Probe probes[] = {
        {"left bearer bar", 36.5, 50, true, true, true, true, true},
        {"right bearer bar", 163.5, 50, true, true, true, true, true},
        {"spot circle", 75, 50, false, false, false, false, true},
        {"cyan and yellow rectangle", 120, 50, true, false, true, false, false},
        {"nothing", 100, 90, false, false, false, false, false},
    };
    struct Plate {
        const char* file;
        // A pointer to member ties each plate file to the flag that says whether a probe has ink
        // there, so one loop serves every plate.
        bool Probe::*inked;
    };
    const Plate plates[] = {{"s(Cyan).tif", &Probe::cyan}, {"s(Magenta).tif", &Probe::magenta},
                            {"s(Yellow).tif", &Probe::yellow}, {"s(Black).tif", &Probe::black},
                            {"s(PANTONE 185 C).tif", &Probe::spot}};
    for (const auto& plate : plates) {
        const auto gray = formats_test::read_gray_tiff(run.file(plate.file));
        ASSERT_GT(gray.width, 0) << plate.file;
        for (const auto& probe : probes) {
            // Image rows run down while v runs up, hence top minus v. With a frame left of 14 and
            // top of 118, the probe at (75, 50) reads column 61, row 68.
            const int v = gray.at(static_cast<int>(probe.h - left), static_cast<int>(top - probe.v));
            // Dark is inked. A value from 64 to 192 fails whichever is expected, so a tint or a
            // blurred edge cannot pass.
            if (probe.*plate.inked) EXPECT_LT(v, 64) << probe.what << " on " << plate.file;
            else EXPECT_GT(v, 192) << probe.what << " on " << plate.file;
        }
    }
}
