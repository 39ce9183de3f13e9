// The command's prepress options: the separation preview of the example
// plate against Ghostscript's separations of the command's own PDF, the
// PDF/X the command claims or refuses, and the options' wrong values.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "command_run.h"
#include "plate_checks.h"

namespace {

const std::string kExamples = TESSARION_EXAMPLES;

// The job's own marks without text: the colors list and the job line off.
const std::vector<std::string> kNoText = {"--set", "ColorsList=Off", "--set", "LabelSide=Off"};

// The first list is taken by value, so the shared kNoText and the case tables stay as they are.
// The second list's options end up last on the command line.
std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// The coverage the command reports for each ink is held against one measured from Ghostscript's
// separations of the PDF from the same run, and both sides must name the same set of inks.
TEST(CommandPrepress, TheExamplePlatesSeparationsAreGhostscriptsOfItsPdf)
{
    cli_test::CommandRun run("prepress-example");
    // The folder has to be there first: the command refuses --separations with a folder that does
    // not exist.
    std::filesystem::create_directories(run.file("seps"));
    const auto result = run.run({kExamples + "/orchard-label.svg", "--settings", kExamples + "/orchard-job.klw",
                                 "--fresh", "-o", "plate.pdf", "-o", "plate.json", "--separations", "seps"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Every font is embedded, the job line's too: the plate is PDF/X-4.
    EXPECT_EQ(result.err.find("warning: not PDF/X"), std::string::npos) << result.err;

    const auto plate = run.json("plate.json");
    std::vector<std::string> inks;
    for (const auto& separation : plate.at("separations")) {
        const std::string ink = separation.at("ink");
        inks.push_back(ink);
        EXPECT_TRUE(std::filesystem::exists(run.folder() / separation.at("file").get<std::string>())) << ink;
        // Printed as it is in the JSON.
        EXPECT_TRUE(std::regex_search(result.out, std::regex("ink " + ink + ": [0-9.]+ % of the plate"))) << ink;
    }
    // Ghostscript's plates go into the gs folder, which the loop below lists, so this call has to
    // come before it.
    const auto theirs = formats_test::tiffsep_true_coverage(run.file("plate.pdf"), run.file("gs"), inks, 72);
    ASSERT_FALSE(theirs.empty());
    std::set<std::string> plates;
    for (const auto& entry : std::filesystem::directory_iterator(run.file("gs"))) {
        const std::string name = entry.path().filename().string();
        // Only names that start with "p(" are separations; other files in the folder are passed
        // over. The 7 characters dropped are "p(" and ").tif": "p(Cyan).tif" has 11, which leaves
        // the 4 of "Cyan".
        if (name.rfind("p(", 0) == 0) plates.insert(name.substr(2, name.size() - 7));
    }
    // Compared as sets, so the order of the inks is free, but a plate found on one side alone
    // fails. This also covers a plate Ghostscript makes that the JSON does not list.
    EXPECT_EQ(plates, std::set<std::string>(inks.begin(), inks.end()));
    for (const auto& separation : plate.at("separations"))
        EXPECT_NEAR(separation.at("coverage").get<double>(), theirs.at(separation.at("ink")), 0.1)
            << separation.at("ink");
}

// Each case makes a PDF and reads its Info dictionary through qpdf, so what is checked is the
// claim written in the file and not a message of the command.
TEST(CommandPrepress, PdfxAsAskedOrRefused)
{
    cli_test::CommandRun run("prepress-pdfx");
    run.write("label.svg", cli_test::small_label());
    // The label's own word is text too: a label of shapes alone.
    run.write("shapes.svg", std::regex_replace(cli_test::small_label(), std::regex("<text[^\n]*</text>"), ""));
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        int status;
        const char* err;     // in stderr
        const char* version; // the Info's GTS_PDFXVersion, "" for none, null: no file
        const char* title;   // the Info's
    };
    const Case kCases[] = {
        {"X-4 by default; no job line printed, no title from it",
         with({"shapes.svg", "-o", "p.pdf", "--set", "Label=Job 7"}, kNoText), 0, "", "PDF/X-4", "shapes.svg"},
        {"X-1a asked", with({"shapes.svg", "-o", "p.pdf", "--pdfx", "1a"}, kNoText), 0, "", "PDF/X-1a:2003", "shapes.svg"},
        {"plain asked", with({"shapes.svg", "-o", "p.pdf", "--pdfx", "none"}, kNoText), 0, "", "", "shapes.svg"},
        {"text is X-4, its fonts embedded; the job line is the title",
         {"label.svg", "-o", "p.pdf", "--set", "Label=Job 7", "--set", "LabelSide=Bottom"}, 0, "", "PDF/X-4", "Job 7"},
        {"text with X-4 asked for", {"label.svg", "-o", "p.pdf", "--pdfx", "4"}, 0, "", "PDF/X-4", "label.svg"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder. Without this, a run that wrote no PDF would be judged by the
        // one the case before it left.
        std::filesystem::remove(run.file("p.pdf"));
        const auto result = run.run(with(c.arguments, {"--fresh"}));
        EXPECT_EQ(result.status, c.status) << result.err;
        // An empty expected text is found at position 0 of any string, so those cases accept
        // whatever stderr holds.
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
        // The null pointer has to be dealt with before the version is dereferenced below; such a
        // case ends here, as there is no file to open.
        if (!c.version) {
            EXPECT_FALSE(std::filesystem::exists(run.file("p.pdf")));
            continue;
        }
        const auto objects = formats_test::qpdf_objects(run.file("p.pdf"));
        // The trailer may hold Info as a reference to another object, so it is followed before its
        // keys are read.
        const auto& info = formats_test::deref(objects, objects.at("trailer").at("/Info"));
        // For plain PDF the key itself must be absent, not just empty. The "u:" is how qpdf's JSON
        // marks a text string, so X-4 is expected as "u:PDF/X-4".
        if (!*c.version) EXPECT_FALSE(info.contains("/GTS_PDFXVersion"));
        else EXPECT_EQ(info.value("/GTS_PDFXVersion", ""), std::string("u:") + c.version);
        // The job line is the title; without one, the label file's name.
        EXPECT_EQ(info.at("/Title"), std::string("u:") + c.title);
    }
}

// Every case adds its wrong option to a command line that would otherwise ask for p.pdf, then
// checks the exit status, the message and that no PDF is there. A PDF written by one case would
// fail the later ones too, since none is removed in between.
TEST(CommandPrepress, WrongPrepressValuesAreRefusedBeforeAnythingIsWritten)
{
    cli_test::CommandRun run("prepress-wrong");
    run.write("label.svg", cli_test::small_label());
    // This file can be read but holds no profile, which sets its refusal apart from that of
    // missing.icc, where there is nothing to read.
    run.write("text.icc", "no profile");
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* err;
    };
    // Wrong option values end with status 2, the missing separations folder with 1. The sRGB case
    // reads a profile from Ghostscript's system folder: it is a real ICC profile, so it gets past
    // the format check and is refused for not being CMYK. Without that file the message would be a
    // different one.
    const Case kCases[] = {
        {{"--pdfx", "3"}, 2, "--pdfx 3: use 4 (PDF/X-4), 1a (PDF/X-1a:2003) or none"},
        {{"--intent", "vivid"}, 2, "--intent vivid: use perceptual, relative, saturation or absolute"},
        {{"--overprint-black=yes"}, 2, "--overprint-black takes no value"},
        {{"--output-profile", "missing.icc"}, 2, "missing.icc: cannot read the output profile"},
        {{"--output-profile", "text.icc"}, 2, "text.icc: not an ICC profile"},
        {{"--output-profile", "/usr/share/color/icc/ghostscript/srgb.icc"}, 2, "must be a CMYK profile"},
        {{"--separations", "nowhere"}, 1, "--separations nowhere: no such folder"},
        {{"--preview-colors", "vivid"}, 2, "--preview-colors vivid: use proof or screen"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.arguments.front());
        const auto result = run.run(with({"label.svg", "--fresh", "-o", "p.pdf"}, c.arguments));
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(run.file("p.pdf")));
    }
}

// The same label is drawn once for each setting, and a single pixel inside the green rectangle
// tells the two previews apart.
TEST(CommandPrepress, ThePreviewIsTheProofUnlessTheScreenIsAskedFor)
{
    cli_test::CommandRun run("prepress-preview");
    // A green the default profile cannot print as a screen shows it.
    run.write("label.svg", cli_test::small_label(R"svg(<rect x="60" y="30" width="10" height="10" fill="#00ff40"/>)svg"));
    struct Case {
        const char* colors;
        bool as_on_screen;
    };
    for (const Case c : {Case{"screen", true}, Case{"proof", false}}) {
        SCOPED_TRACE(c.colors);
        const auto result = run.run(with({"label.svg", "--fresh", "-o", "p.png", "-o", "p.json", "--preview-colors", c.colors},
                                         kNoText));
        ASSERT_EQ(result.status, 0) << result.err;
        const auto plate = run.json("p.json");
        double left = 1e9, top = -1e9;
        // The image starts 18 pt outside the art, so the art's left and top edges are needed to
        // turn a place on the page into a pixel.
        for (const auto& art : plate["document"]["layers"][0]["art"]) {
            left = std::min(left, art["bounds"][0].get<double>());
            top = std::max(top, art["bounds"][1].get<double>());
        }
        const auto png = formats_test::read_png(run.file("p.png"));
        // An image without width ends the test here, before a pixel is looked up in it.
        ASSERT_GT(png.width, 0);
        // The rectangle's middle, (65, 35) in the file: page v 65.
        const uint32_t pixel = png.at(static_cast<int>(65 - (left - 18)), static_cast<int>((top + 18) - 65));
        // The screen preview must give the fill #00ff40 exactly. The proof only has to differ from
        // it, so the test does not depend on which green the profile yields.
        EXPECT_EQ(pixel == 0x00FF40u, c.as_on_screen) << std::hex << pixel;
    }
}
