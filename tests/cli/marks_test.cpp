// The press marks as the command's plate shows them: every bearer bar
// type, both registration styles and every alignment, both cut mark types,
// running lines and shadows, the job text on each side, both colors lists,
// the distortion, an alert during Go, and the PDF's plates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "command_run.h"

using cli_test::all_art;
using cli_test::CommandRun;
using cli_test::is_registration;
using cli_test::is_white;
using nlohmann::json;

namespace {

// The small label's die: h 50..150, v 25..75 (100 x 50 pt); defaults: bars
// 9 wide, 9 off the layout, extending 9; gaps 9.
constexpr double kL = 50, kR = 150, kB = 25, kT = 75;

class MarksTest : public testing::Test {
protected:
    static void SetUpTestSuite() { run_ = new CommandRun("marks"); run_->write("label.svg", cli_test::small_label()); }
    static void TearDownTestSuite()
    {
        delete run_;
        run_ = nullptr;
    }

    // The plate with every family off but those the settings turn on.
    static json plate(std::vector<std::string> sets)
    {
        std::vector<std::string> args = {"label.svg", "--prefs", "marks.prefs", "-o", "p.json"};
        for (const char* off : {"BearerBarsOn=Off", "CMPosition=Off", "RegMarksList=Off", "ColorsList=Off", "LabelSide=Off"})
            args.insert(args.end(), {"--set", off});
        for (auto& s : sets) args.insert(args.end(), {"--set", s});
        std::filesystem::remove(run_->file("marks.prefs"));
        const auto result = run_->run(args);
        EXPECT_EQ(result.status, 0) << result.err;
        return run_->json("p.json");
    }

    // What the plug-in added: the top-level objects after the label's four.
    static std::vector<json> marks(const json& plate)
    {
        std::vector<json> out;
        const auto& art = plate["document"]["layers"][0]["art"];
        for (std::size_t i = 4; i < art.size(); ++i) out.push_back(art[i]);
        return out;
    }

    static std::vector<json> paths(const std::vector<json>& objects)
    {
        std::vector<json> out;
        for (const auto& o : objects) {
            json wrapper = {{"document", {{"layers", {{{"art", {o}}}}}}}};
            for (const auto& a : all_art(wrapper))
                if (a["type"] == "path") out.push_back(a);
        }
        return out;
    }

    static double mid_v(const json& a) { return (a["bounds"][1].get<double>() + a["bounds"][3].get<double>()) / 2; }
    static double mid_h(const json& a) { return (a["bounds"][0].get<double>() + a["bounds"][2].get<double>()) / 2; }

    static CommandRun* run_;
};

CommandRun* MarksTest::run_ = nullptr;

void expect_bounds(const json& art, double l, double t, double r, double b)
{
    const auto& x = art["bounds"];
    EXPECT_NEAR(x[0].get<double>(), l, 0.01);
    EXPECT_NEAR(x[1].get<double>(), t, 0.01);
    EXPECT_NEAR(x[2].get<double>(), r, 0.01);
    EXPECT_NEAR(x[3].get<double>(), b, 0.01);
}

} // namespace

TEST_F(MarksTest, BearerBarsOfEveryType)
{
    EXPECT_TRUE(marks(plate({})).empty());

    const auto block = marks(plate({"BearerBarsOn=Block"}));
    ASSERT_EQ(block.size(), 2u);
    for (const auto& bar : block) {
        EXPECT_TRUE(bar["style"]["fill"]);
        EXPECT_FALSE(bar["style"]["stroke"]);
        EXPECT_TRUE(is_registration(bar["style"]["fillColor"]));
    }
    expect_bounds(block[0], kL - 18, kT + 9, kL - 9, kB - 9);
    expect_bounds(block[1], kR + 9, kT + 9, kR + 18, kB - 9);

    // Tractor: per side a clipping group of chevrons, one every 4.5 pt from
    // the top of the bar down to its bottom, clipped to the bar.
    std::vector<json> tractor;
    for (const auto& o : marks(plate({"BearerBarsOn=Tractor"})))
        if (o["type"] == "group" && o["clipped"]) tractor.push_back(o);
    ASSERT_EQ(tractor.size(), 2u);
    for (const auto& group : tractor) {
        int clips = 0, strokes = 0;
        for (const auto& child : group["children"]) {
            if (child["style"]["clip"]) ++clips;
            else if (is_registration(child["style"]["strokeColor"]) && child["segments"].size() == 2) ++strokes;
        }
        EXPECT_EQ(clips, 1);
        EXPECT_EQ(strokes, 2 * 16); // v from 84 down to 16: 16 chevrons
    }

    const auto horizontal = marks(plate({"BearerBarsOn=Horizontal"}));
    ASSERT_EQ(horizontal.size(), 2u);
    expect_bounds(horizontal[0], kL - 9, kT + 18, kR + 9, kT + 9);
    expect_bounds(horizontal[1], kL - 9, kB - 9, kR + 9, kB - 18);
}

TEST_F(MarksTest, RegistrationMarksInEachStyleAndAlignment)
{
    // Two rows: the layout runs from v 25 to 134.  Each mark has one
    // horizontal stroke through its centre.
    struct Case {
        const char* style;
        const char* align;
        std::vector<double> centres;
    };
    const Case cases[] = {
        {"Inset", "Off Art", {52.25, 106.75}},
        {"Offset", "Off Art", {52.25, 106.75}},
        {"Inset", "Off Cut Marks", {59.83, 99.17}},
        {"Offset", "Off Cut Marks", {59.83, 99.17}},
        {"Inset", "In Gaps", {79.5}},
        {"Offset", "In Gaps", {79.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " " + c.align);
        const auto objects = marks(plate({"AroundQuantity=2", "RegMarks=2", std::string("RegMarksList=") + c.style,
                                          std::string("RegMarksAlign=") + c.align}));
        std::vector<double> left, right;
        int knockouts = 0;
        for (const auto& p : paths(objects)) {
            if (p["style"]["fill"] && is_white(p["style"]["fillColor"])) ++knockouts;
            const auto& b = p["bounds"];
            const bool flat = b[1].get<double>() - b[3].get<double>() < 1;
            if (!flat || !is_registration(p["style"]["strokeColor"])) continue;
            (mid_h(p) < kL ? left : right).push_back(std::round(mid_v(p) * 100) / 100);
        }
        std::sort(left.begin(), left.end());
        std::sort(right.begin(), right.end());
        ASSERT_EQ(left.size(), c.centres.size());
        for (std::size_t i = 0; i < left.size(); ++i) EXPECT_NEAR(left[i], c.centres[i], 0.02);
        EXPECT_EQ(left, right);
        // Inset marks stand on the bars with a white square under them.
        EXPECT_EQ(knockouts, std::string(c.style) == "Inset" ? 2 * static_cast<int>(c.centres.size()) : 0);
    }
}

TEST_F(MarksTest, CutMarksCenteredAndAtTheEdgesOfEveryCopy)
{
    auto ticks = [](const std::vector<json>& objects) {
        int n = 0;
        for (const auto& p : paths(objects))
            if (is_registration(p["style"]["strokeColor"]) && std::abs(p["style"]["strokeWidth"].get<double>() - 0.75) < 1e-4)
                ++n;
        return n;
    };
    EXPECT_EQ(ticks(marks(plate({"CMPosition=Centered", "CMWeight=0.75", "AcrossQuantity=3", "AroundQuantity=2"}))), 6);
    // Four ticks a row and four a column.
    EXPECT_EQ(ticks(marks(plate({"CMPosition=Edges of Art", "CMWeight=0.75", "AcrossQuantity=3", "AroundQuantity=2"}))),
              4 * 2 + 4 * 3);
}

TEST_F(MarksTest, RunningLinesInRegistrationAndShadowsInWhite)
{
    auto count = [](const std::vector<json>& objects, bool white, double width) {
        int n = 0;
        for (const auto& p : paths(objects)) {
            const auto& color = p["style"]["strokeColor"];
            if ((white ? is_white(color) : is_registration(color)) &&
                std::abs(p["style"]["strokeWidth"].get<double>() - width) < 1e-4)
                ++n;
        }
        return n;
    };
    const auto both = marks(plate({"RunningLinesOn=on", "RunningLinesWeight=0.3", "ShadowOn=on", "ShadowWidth=1.7"}));
    EXPECT_EQ(count(both, false, 0.3), 2);
    EXPECT_EQ(count(both, true, 1.7), 2);
    const auto none = marks(plate({"RunningLinesOn=off", "RunningLinesWeight=0.3", "ShadowOn=off", "ShadowWidth=1.7"}));
    EXPECT_EQ(count(none, false, 0.3), 0);
    EXPECT_EQ(count(none, true, 1.7), 0);
}

TEST_F(MarksTest, JobTextOnEachSide)
{
    struct Case {
        const char* side;
        int edge;     // the bounds entry the anchor fixes along the side
        double at;
    };
    // Left and Right read upward from the bottom of the layout; Bottom and
    // Top start at its left edge.
    const Case cases[] = {{"Left", 0, kL - 20}, {"Right", 0, kR + 20}, {"Bottom", 1, kB - 20}, {"Top", 1, kT + 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        json text;
        for (const auto& o : marks(plate({std::string("LabelSide=") + c.side, "LabelOffset=20", "Label=Batch 7",
                                          "LabelSize=10", "LabelColor=White"})))
            if (o["type"] == "text") text = o;
        ASSERT_FALSE(text.is_null());
        ASSERT_EQ(text["runs"].size(), 1u);
        EXPECT_EQ(text["runs"][0]["text"], "Batch 7");
        EXPECT_NEAR(text["runs"][0]["size"].get<double>(), 10, 1e-4);
        EXPECT_TRUE(is_white(text["runs"][0]["style"]["fillColor"]));
        const auto& b = text["bounds"];
        EXPECT_NEAR(b[c.edge].get<double>(), c.at, 0.01);
        const bool vertical = c.edge == 0;
        if (vertical) {
            EXPECT_NEAR(b[3].get<double>(), kB, 0.01);
        } else {
            EXPECT_NEAR(b[0].get<double>(), kL, 0.01);
        }
        // Vertical text is taller than wide, horizontal text wider than tall.
        const double w = b[2].get<double>() - b[0].get<double>(), h = b[1].get<double>() - b[3].get<double>();
        EXPECT_EQ(vertical, h > w);
    }
}

TEST_F(MarksTest, ColorsListInsetAndOffset)
{
    // The document's swatches but the two special ones.
    const std::set<std::string> names = {"PANTONE 185 C", "C=100 M=0 Y=100 K=0", "C=0 M=0 Y=0 K=100"};
    json inset;
    for (const auto& o : marks(plate({"ColorsList=Inset", "LabelSize=8"})))
        if (o["type"] == "text") inset = o;
    ASSERT_FALSE(inset.is_null());
    std::set<std::string> listed;
    for (const auto& run : inset["runs"]) {
        std::string t = run["text"];
        while (!t.empty() && t.back() == ' ') t.pop_back();
        listed.insert(t);
        // Each name in its own ink.
        if (t == "PANTONE 185 C") {
            EXPECT_EQ(run["style"]["fillColor"]["name"], "PANTONE 185 C");
        }
    }
    EXPECT_EQ(listed, names);

    const auto offset = marks(plate({"ColorsList=Offset", "ColorsOffset=12", "LabelSize=8"}));
    int chips = 0, texts = 0;
    for (const auto& o : offset) {
        if (o["type"] == "text") ++texts;
        if (o["type"] == "path" && o["style"]["fill"]) {
            ++chips;
            EXPECT_NEAR(o["bounds"][0].get<double>(), kR + 12 - 0.5, 0.01); // half its stroke left of R + offset
        }
    }
    EXPECT_EQ(chips, 5 * 3);
    EXPECT_EQ(texts, 3);
}

TEST_F(MarksTest, DistortionScalesTheAroundDirectionAboutTheBottom)
{
    const json p = plate({"DistortionOn=on", "DistortionAmt=90", "BearerBarsOn=Block", "AroundQuantity=2"});
    const auto& art = p["document"]["layers"][0]["art"];
    // The die and its copy: 50 pt tall become 45, from the fixed bottom.
    std::set<long> tops, bottoms;
    for (const auto& a : art)
        if (a["type"] == "path" && a["segments"].size() == 4 && a["style"]["stroke"] &&
            is_registration(a["style"]["strokeColor"])) {
            double top = -1e9, bottom = 1e9;
            for (const auto& s : a["segments"]) {
                top = std::max(top, s["p"][1].get<double>());
                bottom = std::min(bottom, s["p"][1].get<double>());
            }
            EXPECT_NEAR(top - bottom, 45, 0.01);
            bottoms.insert(std::lround(bottom * 100));
        }
    // Rows 59 pt apart become 53.1 apart.
    EXPECT_EQ(bottoms, (std::set<long>{2500, 7810}));
    // The bars are scaled with the rest: 9 + 109 + 9 tall becomes 114.3.
    std::vector<json> bars;
    for (const auto& o : marks(p))
        if (o["type"] == "path" && o["style"]["fill"] && !o["style"]["stroke"] && is_registration(o["style"]["fillColor"]))
            bars.push_back(o);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NEAR(bars[0]["bounds"][1].get<double>() - bars[0]["bounds"][3].get<double>(), 127 * 0.9, 0.01);
}

TEST(CommandGoAlertTest, AnAlertDuringGoStillWritesThePlateAndFails)
{
    CommandRun run("go-alert");
    // The only layer is locked: the marks cannot be drawn.
    std::string label = cli_test::small_label();
    label.replace(label.find("<rect id=\"die\""), 0,
                  "<g xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\" "
                  "inkscape:groupmode=\"layer\" sodipodi:insensitive=\"true\">");
    label.replace(label.rfind("</svg>"), 0, "</g>");
    run.write("label.svg", label);
    const auto result = run.run({"label.svg", "--set", "BearerBarsOn=Block", "-o", "p.json", "-o", "p.pdf"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("alert: Problem with draw_object()."), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("the plate is written as it left it"), std::string::npos);
    ASSERT_TRUE(std::filesystem::exists(run.file("p.pdf")));
    const auto plate = run.json("p.json");
    // The one alert: reading the record back after Go opens the dialog
    // without a word, though Go left nothing selected.
    ASSERT_EQ(plate["alerts"].size(), 1u) << plate["alerts"];
    EXPECT_EQ(plate["alerts"][0]["phase"], "go");
    EXPECT_EQ(plate["alerts"][0]["text"], "Problem with draw_object().");
}
