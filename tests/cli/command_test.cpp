// The tessarion command end to end: its command line, its errors, the
// settings file, --set, the preferences between runs, and the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "command_run.h"

using cli_test::CommandRun;
using cli_test::small_label;

namespace {

// After the klw mark come pairs of lines, a tag and its value: 3 then 2 is AroundQuantity 2, and 1
// then 3 is AcrossQuantity 3. The text under tag 21 is preceded by its length, 8 for "Batch 42",
// and the closing 0 stands where another tag would.
const std::string kSettings = "klw\n3\n2\n4\n6.000000\n1\n3\n2\n4.000000\n9\n1\n22\n10\n21\n8\nBatch 42\n0\n";

// Takes the middle of each bounds, so the order of top and bottom doesn't matter: edges 60 and 90
// give 75. Sorting orders the centres by h, then by v.
std::vector<std::pair<double, double>> spot_circle_centres(const nlohmann::json& plate)
{
    std::vector<std::pair<double, double>> centres;
    // A path is picked by its fill's spot name; value() gives an empty name for a fill that has
    // none.
    for (const auto& art : cli_test::all_art(plate))
        if (art["type"] == "path" && art["style"]["fillColor"].value("name", "") == "PANTONE 185 C") {
            const auto& b = art["bounds"];
            centres.emplace_back((b[0].get<double>() + b[2].get<double>()) / 2, (b[1].get<double>() + b[3].get<double>()) / 2);
        }
    std::sort(centres.begin(), centres.end());
    return centres;
}

} // namespace

TEST(CommandLineTest, HelpVersionAndUsageErrors)
{
    CommandRun run("usage");
    auto help = run.run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: tessarion LABEL.svg -o PLATE.pdf"), std::string::npos);
    auto version = run.run({"--version"});
    EXPECT_EQ(version.status, 0);
    // Only the start is compared, so a new version number leaves the test standing.
    EXPECT_EQ(version.out.rfind("tessarion ", 0), 0u);

    // Present and usable, so that the arguments alone are at fault in the cases below.
    run.write("label.svg", small_label());
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Status 2 means the command line is wrong; status 1, in the error tests further down, means
    // it was accepted but the work failed.
    const Case cases[] = {
        {{}, "no label file"},
        {{"label.svg"}, "no output"},
        {{"label.svg", "-o", "plate.txt"}, "cannot tell how to write"},
        {{"label.svg", "-o", "p.pdf", "--bogus"}, "unknown option --bogus"},
        {{"label.svg", "-o", "p.pdf", "--set", "NoSuchField=1"}, "no field of that name"},
        {{"label.svg", "-o", "p.pdf", "--set", "ShadowOn=maybe"}, "on or off"},
        {{"label.svg", "-o", "p.pdf", "--set", "BBWidth=wide"}, "not a number"},
        {{"label.svg", "-o", "p.pdf", "--units", "furlongs"}, "--units furlongs"},
        {{"label.svg", "-o"}, "-o needs a value"},
        {{"label.svg", "-o", "p.pdf", "--set", "BearerBarsOn=Zigzag"}, "no such entry (the entries are Off, Block"},
        {{"label.svg", "-o", "p.pdf", "--max-objects", "0"}, "--max-objects 0: a whole number of objects"},
        {{"label.svg", "-o", "p.pdf", "--fresh", "--prefs", "x.prefs"}, "give --fresh or --prefs, not both"},
    };
    for (const auto& c : cases) {
        auto result = run.run(c.args);
        EXPECT_EQ(result.status, 2) << c.says;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        // Every wrong command line is answered with the usage.
        EXPECT_NE(result.err.find("Usage: tessarion LABEL.svg"), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(run.file("p.pdf")));
    }
}

TEST(CommandLineTest, HelpListsTheFieldsAndTheirEntries)
{
    CommandRun run("help-fields");
    const auto help = run.run({"--help"});
    ASSERT_EQ(help.status, 0);
    // The runs of spaces are compared too, so changing the column widths of the help breaks this
    // test.
    for (const char* says : {"--fields", "--fresh", "--quiet", "--max-objects N",
                             "BearerBarsOn        Bearer Bars / Type      popup: Off, Block, Tractor, Horizontal",
                             "AroundGap           Width / Gap             real, in the ruler units",
                             "LabelSize           Job Info / Weight       integer, in points"})
        EXPECT_NE(help.out.find(says), std::string::npos) << says;
}

TEST(CommandLineTest, AWrongNameOrEntrySuggestsTheNearestOne)
{
    CommandRun run("did-you-mean");
    run.write("label.svg", small_label());
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Case doesn't count and small slips are forgiven: acrossgapp is AcrossGap in lower case with
    // one letter too many. The rows cover field names, popup entries and options, the last also in
    // the --name=value form.
    const Case cases[] = {
        {{"--set", "BBWidht=9"}, "--set BBWidht: the dialog has no field of that name; did you mean BBWidth?"},
        {{"--set", "acrossgapp=9"}, "did you mean AcrossGap?"},
        {{"--set", "BearerBarsOn=Tractr"}, "no such entry (the entries are Off, Block, Tractor, Horizontal); did you mean Tractor?"},
        {{"--set", "RegMarksAlign=in gap"}, "did you mean In Gaps?"},
        {{"--set", "BearerBarsOn=Bolck"}, "did you mean Block?"}, // two letters swapped
        {{"--fiedls"}, "unknown option --fiedls; did you mean --fields?"},
        {{"--max-object=9"}, "did you mean --max-objects?"},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        // The label and the output go in front, so the option under test is the only thing wrong
        // in the line.
        args.insert(args.begin(), {"label.svg", "-o", "p.json"});
        const auto result = run.run(args);
        EXPECT_EQ(result.status, 2) << c.says;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(run.file("p.json")));
    }
    // Nothing near: no guess.
    const auto far = run.run({"label.svg", "-o", "p.json", "--set", "Colour=1"});
    EXPECT_EQ(far.status, 2);
    EXPECT_EQ(far.err.find("did you mean"), std::string::npos) << far.err;
}

TEST(CommandErrorTest, NothingIsWrittenWhenTheLabelCannotBeUsed)
{
    CommandRun run("errors");
    run.write("nodie.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                           "<circle cx=\"50\" cy=\"50\" r=\"40\"/><rect width=\"10\" height=\"10\"/></svg>");
    run.write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">\n<g>\n"
                            "<rect width=\"10\" height=\"10\">\n</g></svg>");
    run.write("label.svg", small_label());
    run.write("bad.klw", "kxw\n0\n");
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"nodie.svg"}, "no die"},
        {{"label.svg", "--die", "lid"}, "no element has the id or label \"lid\""},
        {{"broken.svg"}, "broken.svg:4: malformed XML"},
        {{"missing.svg"}, "missing.svg: cannot open the file"},
        {{"label.svg", "--settings", "missing.klw"}, "missing.klw: cannot read the settings file"},
        // The plug-in's own alert while the dialog is open: the user cancels.
        {{"label.svg", "--settings", "bad.klw"}, "alert: Problem with file format - 'l' expected."},
        // OK's preference writes fail: the next run would not start from this one.
        {{"label.svg", "--prefs", "no-folder/host.prefs"}, "cannot write the preferences file no-folder/host.prefs"},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        // Two outputs are asked for in every case, to show that a failure leaves neither behind
        // rather than the first alone.
        args.insert(args.end(), {"-o", "p.pdf", "-o", "p.json"});
        auto result = run.run(args);
        EXPECT_EQ(result.status, 1) << c.says;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(run.file("p.pdf"))) << c.says;
        EXPECT_FALSE(std::filesystem::exists(run.file("p.json"))) << c.says;
    }
    // The same run again for a second phrase, as each row checks one: besides the alert, the error
    // output must hold the word cancelled.
    auto bad = run.run({"label.svg", "--settings", "bad.klw", "-o", "p.json"});
    EXPECT_NE(bad.err.find("cancelled"), std::string::npos) << bad.err;
}

TEST(CommandSettingsTest, SettingsFileThenSetOverridesThenSave)
{
    CommandRun run("settings");
    run.write("label.svg", small_label());
    run.write("job.klw", kSettings);
    // AcrossQuantity is 3 in the file and 2 on the command line; the 2 in the plate shows that
    // --set is applied after the file is loaded.
    auto result = run.run({"label.svg", "--settings", "job.klw", "--set", "AcrossQuantity=2", "--set",
                           "CMPosition=Edges of Art", "--set", "ShadowOn=on", "--save-settings", "saved.klw",
                           "-o", "p.json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto params = run.json("p.json")["params"];
    EXPECT_EQ(params["AroundQuantity"], 2);       // from the file
    EXPECT_FLOAT_EQ(params["AcrossGap"].get<float>(), 6);
    EXPECT_EQ(params["AcrossQuantity"], 2);       // --set after the file
    EXPECT_EQ(params["BearerBarsOn"], 1);         // from the file
    EXPECT_EQ(params["CMPosition"], 2);           // chosen by its entry's text
    EXPECT_EQ(params["ShadowOn"], true);          // ticked
    EXPECT_EQ(params["Label"], "Batch 42");
    // Save wrote what the dialog showed, in the plug-in's own format.
    const std::string saved = run.read("saved.klw");
    EXPECT_EQ(saved.rfind("klw", 0), 0u);
    // The newline in front keeps the match from starting inside a longer tag, such as the 1 of 21.
    EXPECT_NE(saved.find("\n1\n2\n"), std::string::npos); // tag 1 AcrossQuantity = 2

    // Loading the saved file gives the same record.
    auto again = run.run({"label.svg", "--settings", "saved.klw", "--prefs", "other.prefs", "-o", "q.json"});
    ASSERT_EQ(again.status, 0) << again.err;
    const auto reloaded = run.json("q.json")["params"];
    for (const char* field : {"AroundQuantity", "AcrossQuantity", "BearerBarsOn", "CMPosition", "ShadowOn", "Label"})
        EXPECT_EQ(reloaded[field], params[field]) << field;
}

TEST(CommandSettingsTest, PreferencesCarryFromOneRunToTheNext)
{
    CommandRun run("prefs");
    run.write("label.svg", small_label());
    // Without --prefs or --fresh the preferences go to the folder named by XDG_CONFIG_HOME, which
    // belongs to this CommandRun, so other tests don't disturb them.
    auto first = run.run({"label.svg", "--set", "AcrossQuantity=4", "--set", "BearerBarsOn=2", "-o", "a.json"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_TRUE(std::filesystem::exists(run.file("config/tessarion/preferences")));
    auto second = run.run({"label.svg", "-o", "b.json"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(run.json("b.json")["params"]["AcrossQuantity"], 4);
    EXPECT_EQ(run.json("b.json")["params"]["BearerBarsOn"], 2);
    // Another preferences file starts from the defaults.
    auto other = run.run({"label.svg", "--prefs", "fresh.prefs", "-o", "c.json"});
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(run.json("c.json")["params"]["AcrossQuantity"], 1);
    // Naming a preferences file that didn't exist creates it.
    EXPECT_TRUE(std::filesystem::exists(run.file("fresh.prefs")));
}

TEST(CommandGridTest, CopiesAreSpacedByTheDieAndTheGaps)
{
    CommandRun run("grid");
    run.write("label.svg", small_label());
    // The gaps are named crosswise to the counts: AcrossQuantity is the number of columns, but
    // AroundGap is the space between them, and AcrossGap lies between the AroundQuantity rows.
    // Here 3 columns and 2 rows give 6 copies.
    auto result = run.run({"label.svg", "--set", "AcrossQuantity=3", "--set", "AroundQuantity=2", "--set",
                           "AroundGap=10", "--set", "AcrossGap=4", "--prefs", "p.prefs", "-o", "p.json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto centres = spot_circle_centres(run.json("p.json"));
    ASSERT_EQ(centres.size(), 6u);
    std::set<long> hs, vs;
    for (const auto& [h, v] : centres) {
        // Rounded to whole hundredths of a point, so that copies in one column or row fall
        // together in the set despite small floating-point differences: 75.0001 becomes 7500.
        hs.insert(std::lround(h * 100));
        vs.insert(std::lround(v * 100));
    }
    // Columns 100 + 10 apart from the original at h 75; rows 50 + 4 apart.
    EXPECT_EQ(hs, (std::set<long>{7500, 18500, 29500}));
    ASSERT_EQ(vs.size(), 2u);
    // The distance alone is checked, so the second row may lie on either side; the next line pins
    // the original's row at v 50.
    EXPECT_EQ(std::labs(*vs.rbegin() - *vs.begin()), 5400);
    EXPECT_TRUE(vs.count(5000));
}

TEST(CommandUnitsTest, LengthsAreTypedInTheRulerUnits)
{
    CommandRun run("units");
    run.write("label.svg", small_label());
    // The label's root width is in points; --units makes the rulers
    // millimetres, so a typed 3 is 3 mm.
    auto result = run.run({"label.svg", "--units", "mm", "--set", "BBWidth=3", "--set", "CMWeight=2", "-o", "p.json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto plate = run.json("p.json");
    EXPECT_EQ(plate["document"]["rulerUnits"], "mm");
    // The record holds points whatever the rulers show: 3 mm is 3 * 72 / 25.4, about 8.504.
    EXPECT_NEAR(plate["params"]["BBWidth"].get<double>(), 3 * 72 / 25.4, 1e-3);
    EXPECT_NEAR(plate["params"]["CMWeight"].get<double>(), 2, 1e-6); // weights are always points
    // Its own preferences file keeps the first run's values out of this one, which uses the
    // label's own points.
    auto points = run.run({"label.svg", "--set", "BBWidth=3", "--prefs", "pt.prefs", "-o", "q.json"});
    ASSERT_EQ(points.status, 0) << points.err;
    EXPECT_NEAR(run.json("q.json")["params"]["BBWidth"].get<double>(), 3, 1e-6);
}
