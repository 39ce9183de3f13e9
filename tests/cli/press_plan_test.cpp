// The job planned from the press through the command: plans worked out by
// hand, each checked in the plan it prints, the record the dialog accepted
// and the rows of the plate; the saved settings hold the plan; the plans that
// cannot be made are refused with exit 2 and nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "cli/press_plan.h"
#include "command_run.h"
#include "host/types.h"

using cli_test::CommandRun;

namespace {

// A label whose rulers are in unit (the unit of the root's width), with a
// die one unit in from the corner, die wide and die high, stroked stroke
// wide, and a spot circle in it.
std::string die_label(const std::string& unit, double die, double stroke = 0)
{
    auto number = [](double value) { return std::to_string(value); };
    const std::string page = number(die + 1);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"\n"
           " xmlns:tessarion=\"urn:tessarion:svg:1\" width=\"" + page + unit + "\" height=\"" + page + unit +
           "\" viewBox=\"0 0 " + page + " " + page + "\">\n" +
           R"svg( <defs><linearGradient id="red" inkscape:swatch="solid" inkscape:label="PANTONE 185 C" tessarion:spot="true">
  <stop offset="0" stop-color="device-cmyk(0 0.91 0.76 0)"/></linearGradient></defs>
)svg" +
           " <rect id=\"die\" x=\"0.5\" y=\"0.5\" width=\"" + number(die) + "\" height=\"" + number(die) +
           "\" fill=\"none\" stroke=\"#000\" stroke-width=\"" + number(stroke) + "\"/>\n" +
           " <circle cx=\"" + number(0.5 + die / 2) + "\" cy=\"" + number(0.5 + die / 2) + "\" r=\"" + number(die / 4) +
           "\" fill=\"url(#red)\"/>\n</svg>\n";
}

// The v of the spot circle's centre in every row, lowest first.
std::vector<double> row_centres(const nlohmann::json& plate)
{
    std::set<long> seen;
    std::vector<double> rows;
    for (const auto& art : cli_test::all_art(plate))
        if (art["type"] == "path" && art["style"]["fillColor"].value("name", "") == "PANTONE 185 C") {
            const double v = (art["bounds"][1].get<double>() + art["bounds"][3].get<double>()) / 2;
            if (seen.insert(std::lround(v * 1000)).second) rows.push_back(v);
        }
    std::sort(rows.begin(), rows.end());
    return rows;
}

constexpr double kInch = 72, kMillimetre = 72 / 25.4;

} // namespace

TEST(PressPlanTest, PlansWorkedByHand)
{
    struct Plan {
        const char* what;
        std::string unit;  // of the rulers and the label
        double die, stroke; // the die's height and stroke, in the unit
        std::vector<std::string> args;
        const char* says;
        int around;
        double gap;        // AcrossGap as the record holds it, points
        double distortion; // percent; 0 for off
    };
    const Plan plans[] = {
        // 1.75 + 1/16 = 1.8125 in a row at the least; 12.5 / 1.8125 = 6.9,
        // so 6 rows; 12.5 - 6 x 1.75 = 2 in over 6 gaps: 0.3333 in, 24 pt.
        {"12.5 in repeat, 1.75 in die, 1/16 in least gap", "in", 1.75, 0,
         {"--repeat", "12.5in", "--set", "AcrossGap=0.0625"},
         "6 around \u00d7 1.75 in + 0.3333 in gap = 12.5 in repeat\n", 6, 24, 0},
        // The least gap is the starting 9 pt = 3.175 mm: 43.175 mm a row,
        // 317.5 / 43.175 = 7.35, so 7 rows of 317.5 / 7 = 45.3571 mm: a gap
        // of 5.3571 mm, 15.1856 pt.
        {"317.5 mm repeat, 40 mm die", "mm", 40, 0, {"--repeat", "317.5"},
         "7 around \u00d7 40 mm + 5.3571 mm gap = 317.5 mm repeat\n", 7, 15.1856, 0},
        // Butt-cut: 12.5 / 1.75 = 7.14, so 7 rows; 12.5 - 7 x 1.75 = 0.25 in
        // over 7 gaps: 0.0357 in, 2.5714 pt.  K = 2 pi (0.067 - 0.005)
        // = 0.3896 in; 100 x (12.5 - 0.3896) / 12.5 = 96.88 %.
        {"a plate of 0.067 in on a 0.005 in backing", "in", 1.75, 0,
         {"--repeat", "12.5", "--set", "AcrossGap=0", "--plate-thickness", "0.067in", "--backing", "0.005in"},
         "7 around \u00d7 1.75 in + 0.0357 in gap = 12.5 in repeat; distortion 96.88 % for K 0.3896 in\n", 7, 2.5714,
         96.8835},
        // K 0.25 in = 6.35 mm on the 317.5 mm repeat: 100 x 311.15 / 317.5
        // = 98 %; the rows as in the second plan.
        {"K in inches on millimetre rulers", "mm", 40, 0, {"--repeat", "317.5mm", "--k-factor", "0.25in"},
         "7 around \u00d7 40 mm + 5.3571 mm gap = 317.5 mm repeat; distortion 98.00 % for K 6.35 mm\n", 7, 15.1856,
         98},
        // Measured with its 0.1 in stroke the die is 1.85 in: 1.9125 in a
        // row at the least, 12.5 / 1.9125 = 6.5, so 6 rows of 2.0833 in: a
        // gap of 0.2333 in, 16.8 pt.
        {"the die measured with its stroke", "in", 1.75, 0.1,
         {"--repeat", "12.5in", "--set", "AcrossGap=0.0625", "--set", "IncludeDie=on"},
         "6 around \u00d7 1.85 in + 0.2333 in gap = 12.5 in repeat\n", 6, 16.8, 0},
        // 5 x (50 + 10) = 300 exactly: 5 rows, the gap as it was, however
        // the millimetres round in points.
        {"an exact fit", "mm", 50, 0, {"--repeat", "300", "--set", "AcrossGap=10"},
         "5 around \u00d7 50 mm + 10 mm gap = 300 mm repeat\n", 5, 10 * kMillimetre, 0},
    };
    for (const auto& plan : plans) {
        SCOPED_TRACE(plan.what);
        CommandRun run("press");
        run.write("label.svg", die_label(plan.unit, plan.die, plan.stroke));
        auto args = plan.args;
        args.insert(args.begin(), "label.svg");
        args.insert(args.end(), {"-o", "p.json"});
        const auto result = run.run(args);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out.rfind(plan.says, 0), 0u) << result.out;

        const auto plate = run.json("p.json");
        const auto& params = plate["params"];
        EXPECT_EQ(params["AroundQuantity"], plan.around);
        EXPECT_NEAR(params["AcrossGap"].get<double>(), plan.gap, 1e-3);
        EXPECT_EQ(params["DistortionOn"], plan.distortion > 0);
        if (plan.distortion > 0) {
            EXPECT_NEAR(params["DistortionAmt"].get<double>(), plan.distortion, 1e-3);
        }

        // The rows on the plate, one pitch of die and gap apart, shrunk by
        // the distortion: the repeat shared out among them.
        const double unit = plan.unit == "in" ? kInch : kMillimetre;
        const double height = (plan.die + (params["IncludeDie"] == true ? plan.stroke : 0)) * unit;
        const double factor = plan.distortion > 0 ? plan.distortion / 100 : 1;
        const auto rows = row_centres(plate);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(plan.around));
        EXPECT_NEAR(rows.back() - rows.front(), (plan.around - 1) * (height + plan.gap) * factor, 1e-2);
    }
}

TEST(PressPlanTest, TheSavedSettingsHoldThePlan)
{
    CommandRun run("press-saved");
    run.write("label.svg", die_label("in", 1.75));
    const auto planned = run.run({"label.svg", "--repeat", "12.5", "--set", "AcrossGap=0", "--k-factor", "0.3896",
                                  "--save-settings", "job.klw", "-o", "a.json"});
    ASSERT_EQ(planned.status, 0) << planned.err;
    // Loaded without the press options, into other preferences.
    const auto loaded = run.run({"label.svg", "--settings", "job.klw", "--prefs", "other.prefs", "-o", "b.json"});
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_EQ(loaded.out.find("around"), std::string::npos) << loaded.out;
    const auto params = run.json("b.json")["params"];
    EXPECT_EQ(params["AroundQuantity"], 7);
    EXPECT_NEAR(params["AcrossGap"].get<double>(), 2.5714, 1e-3);
    EXPECT_NEAR(params["DistortionAmt"].get<double>(), 96.8832, 1e-3); // 100 x (12.5 - 0.3896) / 12.5
    EXPECT_EQ(params["DistortionOn"], true);
    // And the next run starts from it too.
    const auto next = run.run({"label.svg", "-o", "c.json"});
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(run.json("c.json")["params"]["AroundQuantity"], 7);
}

TEST(PressPlanTest, PlansThatCannotBeMadeAreRefused)
{
    struct Refusal {
        std::vector<std::string> args;
        const char* says;
    };
    // The label: a die 1.75 in high with a 0.1 in stroke, inch rulers.
    const Refusal refusals[] = {
        {{"--repeat", "1.5"}, "the die is 1.75 in high, taller than the 1.5 in repeat"},
        // Measured with its stroke it is 1.85 in: known only in the dialog.
        {{"--repeat", "1.8", "--set", "AcrossGap=0", "--set", "IncludeDie=on"},
         "the die is 1.85 in high, taller than the 1.8 in repeat"},
        {{"--repeat", "1.8", "--set", "AcrossGap=0.1"},
         "a die 1.75 in high with a gap of at least 0.1 in (AcrossGap) does not fit in the 1.8 in repeat"},
        {{"--repeat", "12.5", "--set", "AcrossGap=-0.1"}, "(AcrossGap) is -0.1 in: labels around the cylinder cannot overlap"},
        {{"--repeat", "12.5", "--k-factor", "12.5"}, "K 12.5 in is not less than the 12.5 in repeat"},
        {{"--repeat", "12.5", "--plate-thickness", "0.005", "--backing", "0.067"},
         "--plate-thickness 0.005 in is no thicker than --backing 0.067 in"},
        {{"--k-factor", "0.39"}, "--k-factor needs --repeat"},
        {{"--repeat", "12.5", "--plate-thickness", "0.067"}, "--plate-thickness needs --backing"},
        {{"--repeat", "12.5", "--backing", "0.005"}, "--backing needs --plate-thickness"},
        {{"--repeat", "12.5", "--k-factor", "0.39", "--plate-thickness", "0.067", "--backing", "0.005"}, "not both"},
        {{"--repeat", "12.5 furlongs"}, "--repeat 12.5 furlongs: not a length"},
        {{"--repeat", "12.5%"}, "--repeat 12.5%: not a length"},
        {{"--repeat", "0"}, "--repeat 0: must be more than 0"},
        {{"--repeat", "12.5", "--k-factor", "-1mm"}, "--k-factor -1mm: must be more than 0"},
        {{"--repeat", "12.5", "--plate-thickness", "0.067", "--backing", "-0.005"}, "--backing -0.005: a backing is no thinner than 0"},
        {{"--repeat"}, "--repeat needs a value"},
        {{"--repeat", "12.5", "--set", "aroundquantity=3"}, "--set aroundquantity=3 and --repeat: the plan makes the rows"},
        {{"--repeat", "12.5", "--k-factor", "0.39", "--set", "DistortionOn=off"},
         "--set DistortionOn=off and the K factor: the plan makes the distortion"},
        {{"--repeat", "12.5", "--plate-thickness", "0.067", "--backing", "0.005", "--set", "DistortionAmt=99"},
         "--set DistortionAmt=99 and the K factor"},
    };
    CommandRun run("press-refused");
    run.write("label.svg", die_label("in", 1.75, 0.1));
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.says);
        std::vector<std::string> args = {"label.svg", "-o", "p.json", "--save-settings", "job.klw"};
        args.insert(args.end(), refusal.args.begin(), refusal.args.end());
        const auto result = run.run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(refusal.says), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(run.file("p.json")));
        EXPECT_FALSE(std::filesystem::exists(run.file("job.klw")));
        EXPECT_FALSE(std::filesystem::exists(run.file("config/tessarion/preferences")));
    }
}

TEST(PressPlanTest, RowsThatFitWithinRoundingStillFit)
{
    using tessarion_cli::plan_press;
    // 6 x (140 + 10) = 900 pt: a repeat a hair short of it, as typed lengths
    // round, still holds 6 rows, their gap a hair under 10; one clearly
    // short holds 5.
    const tessarion_cli::Press press{900 * (1 - 1e-8), std::nullopt};
    const auto fits = plan_press(press, 140, 10, kHostRulerPoints);
    ASSERT_TRUE(fits.plan) << fits.refusal;
    EXPECT_EQ(fits.plan->around, 6);
    EXPECT_NEAR(fits.plan->gap, 10, 1e-5);
    const auto short_one = plan_press({899, std::nullopt}, 140, 10, kHostRulerPoints);
    ASSERT_TRUE(short_one.plan) << short_one.refusal;
    EXPECT_EQ(short_one.plan->around, 5);
    EXPECT_NEAR(short_one.plan->gap, 899.0 / 5 - 140, 1e-9);
}
