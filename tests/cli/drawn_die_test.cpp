// --die page and --die drawing: a file without a die is plated with a die
// the command draws as a user would (a layer of its own, an unpainted
// rectangle, selected), which the plug-in measures as any die.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "command_run.h"

using cli_test::CommandRun;

namespace {

// 200 x 100 pt, no die: a circle (h 40..80, v 30..70) and a rectangle with
// a 4 pt stroke (h 100..140, v 40..60; visibly 98..142, 38..62).
const char* kNoDie = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200pt" height="100pt" viewBox="0 0 200 100">
 <circle cx="60" cy="50" r="20" fill="device-cmyk(0 1 0 0)"/>
 <rect x="100" y="40" width="40" height="20" fill="none" stroke="device-cmyk(1 0 0 0)" stroke-width="4"/>
</svg>
)svg";

const std::vector<std::string> kMarksOff = {
    "--set", "BearerBarsOn=Off", "--set", "RegMarksList=Off", "--set", "CMPosition=Off", "--set", "RunningLinesOn=off",
    "--set", "ShadowOn=off",     "--set", "ColorsList=Off",   "--set", "LabelSide=Off", "--set", "DistortionOn=off"};

std::vector<double> rect_of(const nlohmann::json& bounds)
{
    return {bounds[0].get<double>(), bounds[1].get<double>(), bounds[2].get<double>(), bounds[3].get<double>()};
}

// The left edges of the magenta circle's copies.
std::vector<double> circle_lefts(const nlohmann::json& plate)
{
    std::vector<double> lefts;
    for (const auto& art : cli_test::all_art(plate))
        if (art["type"] == "path" && art["style"]["fill"] == true &&
            art["style"]["fillColor"]["cmyk"] == nlohmann::json::array({0, 1, 0, 0}))
            lefts.push_back(art["bounds"][0].get<double>());
    std::sort(lefts.begin(), lefts.end());
    return lefts;
}

} // namespace

TEST(DrawnDieTest, ThePageOrTheDrawingIsTheDieTheCopiesAreSpacedBy)
{
    struct Case {
        const char* die;
        std::vector<double> rect; // left, top, right, bottom
    };
    const Case cases[] = {
        {"page", {0, 100, 200, 0}},
        // The stroke's outer edge counts: the die encloses what prints.
        {"drawing", {40, 70, 142, 30}},
    };
    CommandRun run("drawn-die");
    run.write("label.svg", kNoDie);
    for (const auto& c : cases) {
        std::vector<std::string> args = {"label.svg", "--die", c.die, "--fresh", "--set", "AcrossQuantity=2",
                                         "--set", "AroundGap=10", "-o", "p.json"};
        args.insert(args.end(), kMarksOff.begin(), kMarksOff.end());
        const auto result = run.run(args);
        ASSERT_EQ(result.status, 0) << c.die << ": " << result.err;
        const auto plate = run.json("p.json");
        const auto& layers = plate["document"]["layers"];
        ASSERT_EQ(layers.size(), 2u) << c.die;
        // The die's layer lies on top, current, as a new layer does.
        const auto& layer = layers[1];
        EXPECT_EQ(layer["name"], "Die") << c.die;
        EXPECT_EQ(layer["current"], true) << c.die;
        EXPECT_EQ(layers[0]["current"], false) << c.die;
        // The original die and its copy, each an unpainted closed rectangle.
        ASSERT_EQ(layer["art"].size(), 2u) << c.die;
        const auto& die = layer["art"][0];
        EXPECT_EQ(die["type"], "path");
        EXPECT_EQ(die["closed"], true);
        EXPECT_EQ(die["segments"].size(), 4u);
        EXPECT_EQ(die["style"]["fill"], false) << c.die;
        EXPECT_EQ(die["style"]["stroke"], false) << c.die;
        const auto rect = rect_of(die["bounds"]);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(rect[i], c.rect[i], 1e-3) << c.die << " edge " << i;
        // The plug-in measured it: the copy stands one die width and the
        // gap to the right.
        const auto lefts = circle_lefts(plate);
        ASSERT_EQ(lefts.size(), 2u) << c.die;
        EXPECT_NEAR(lefts[1] - lefts[0], c.rect[2] - c.rect[0] + 10, 1e-3) << c.die;
        EXPECT_NEAR(rect_of(layer["art"][1]["bounds"])[0] - rect[0], c.rect[2] - c.rect[0] + 10, 1e-3) << c.die;
    }
}

TEST(DrawnDieTest, TheDiesLayerIsToldApartFromTheFilesOwn)
{
    CommandRun run("drawn-die-layer");
    run.write("label.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
 width="100pt" height="100pt" viewBox="0 0 100 100">
 <g inkscape:groupmode="layer" inkscape:label="Die"><circle cx="50" cy="50" r="20"/></g>
 <g inkscape:groupmode="layer" inkscape:label="Die 2"><circle cx="20" cy="20" r="5"/></g>
</svg>
)svg");
    std::vector<std::string> args = {"label.svg", "--die", "page", "--fresh", "-o", "p.json"};
    args.insert(args.end(), kMarksOff.begin(), kMarksOff.end());
    const auto result = run.run(args);
    ASSERT_EQ(result.status, 0) << result.err;
    const auto plate = run.json("p.json");
    const auto& layers = plate["document"]["layers"];
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0]["name"], "Die");
    EXPECT_EQ(layers[1]["name"], "Die 2");
    EXPECT_EQ(layers[2]["name"], "Die 3");
    EXPECT_EQ(layers[0]["art"].size(), 1u);
    EXPECT_EQ(layers[2]["art"].size(), 1u);
}

TEST(DrawnDieTest, AnElementNamedPageIsReachedByItsId)
{
    CommandRun run("drawn-die-id");
    // The element whose id is "page" is a die of 50 x 20: "#page" takes it,
    // "page" the page of 100 x 100.
    run.write("label.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100pt" height="100pt" viewBox="0 0 100 100">
 <rect id="page" x="10" y="10" width="50" height="20" fill="none" stroke="none"/>
 <circle cx="30" cy="20" r="5"/>
</svg>
)svg");
    const std::pair<const char*, double> cases[] = {{"#page", 50}, {"page", 100}};
    for (const auto& [die, width] : cases) {
        std::vector<std::string> args = {"label.svg", "--die", die, "--fresh", "--set", "AcrossQuantity=2",
                                         "--set", "AroundGap=0", "-o", "p.json"};
        args.insert(args.end(), kMarksOff.begin(), kMarksOff.end());
        const auto result = run.run(args);
        ASSERT_EQ(result.status, 0) << die << ": " << result.err;
        std::vector<double> lefts;
        for (const auto& art : cli_test::all_art(run.json("p.json")))
            if (art["type"] == "path" && art["style"]["fill"] == true) lefts.push_back(art["bounds"][0].get<double>());
        std::sort(lefts.begin(), lefts.end());
        ASSERT_EQ(lefts.size(), 2u) << die;
        EXPECT_NEAR(lefts[1] - lefts[0], width, 1e-3) << die;
    }
}

TEST(DrawnDieTest, NoAreaToDrawTheDieRoundIsAnError)
{
    CommandRun run("drawn-die-errors");
    run.write("empty.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100pt" height="100pt"><g/></svg>)");
    run.write("hidden.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100pt" height="100pt">)"
                            R"(<circle r="5" cx="9" cy="9" display="none"/></svg>)");
    run.write("label.svg", kNoDie);
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{"empty.svg", "--die", "drawing"}, 1, "empty.svg: --die drawing: no art prints"},
        {{"hidden.svg", "--die", "drawing"}, 1, "hidden.svg: --die drawing: no art prints"},
        {{"label.svg", "--die", "#page"}, 1, "no element has the id \"page\""},
        {{"label.svg", "--die="}, 2, "--die needs an id or label, page or drawing"},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        args.insert(args.end(), {"--fresh", "-o", "p.json"});
        const auto result = run.run(args);
        EXPECT_EQ(result.status, c.status) << c.says;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(run.file("p.json"))) << c.says;
    }
}
