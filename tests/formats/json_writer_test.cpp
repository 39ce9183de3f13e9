// The JSON contract: what scripts and the command's tests read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "formats/json_writer.h"
#include "svg_fixture.h"

namespace {

// Writes a document and a report through write_json and parses the text again, so output that is
// not valid JSON throws before any value is checked. The first test follows one label with
// swatches, layers, a clipped group and text through the whole contract, and the second sends text
// that is not UTF-8 through a parameter.
nlohmann::json to_json(simhost::Document& document, const formats::PlateReport& report = {})
{
    std::ostringstream out;
    formats::write_json(document, report, out);
    return nlohmann::json::parse(out.str());
}

} // namespace

TEST(JsonWriterTest, DocumentSwatchesLayersAndArtInPaintOrder)
{
    // The 100 x 100 viewBox covers 100 x 100 mm, so one user unit is 1 mm and the expected values
    // below are label numbers times mm.
    auto file = formats_test::read(
        "<defs><linearGradient id=\"s\" inkscape:swatch=\"solid\" inkscape:label=\"Gold\" tessarion:spot=\"true\">"
        "<stop stop-color=\"device-cmyk(0 0.2 0.8 0.1)\"/></linearGradient>"
        "<clipPath id=\"c\"><rect width=\"50\" height=\"50\"/></clipPath></defs>"
        "<g inkscape:groupmode=\"layer\" inkscape:label=\"Art\">"
        "<rect id=\"die\" x=\"0\" y=\"0\" width=\"40\" height=\"20\" fill=\"none\" stroke=\"#000\" "
        "tessarion:stroke=\"registration\" stroke-width=\"4\"/>"
        "<g clip-path=\"url(#c)\"><circle cx=\"50\" cy=\"50\" r=\"10\" fill=\"url(#s)\"/></g>"
        "<text x=\"10\" y=\"90\" font-size=\"16\" fill=\"device-cmyk(0 1 0 0)\">Hi</text></g>"
        "<g inkscape:groupmode=\"layer\" inkscape:label=\"Locked\" sodipodi:insensitive=\"true\"/>",
        "width=\"100mm\" height=\"100mm\" viewBox=\"0 0 100 100\"");
    // Selects the die, the layer's first child, so that the selected flag has something to show.
    simhost::Document::set_selected(*file.document->layers().front()->root->first_child, true);
    formats::PlateReport report;
    report.params = {{"AcrossQuantity", 3LL}, {"BBWidth", 9.0}, {"Label", std::string("Job 7")}, {"ShadowOn", true}};
    report.alerts = {{"go", "Problem with draw_object()."}};
    const auto json = to_json(*file.document, report);

    const auto& doc = json["document"];
    EXPECT_EQ(doc["rulerUnits"], "mm");
    ASSERT_EQ(doc["swatches"].size(), 4u); // [None], [Registration], Gold, the text's magenta
    EXPECT_EQ(doc["swatches"][1]["color"]["registration"], true);
    EXPECT_EQ(doc["swatches"][2]["name"], "Gold");
    EXPECT_EQ(doc["swatches"][2]["color"]["kind"], "custom");
    EXPECT_FLOAT_EQ(doc["swatches"][2]["color"]["cmyk"][3].get<float>(), 0.1f);
    EXPECT_EQ(doc["swatches"][3]["color"]["kind"], "four");

    ASSERT_EQ(doc["layers"].size(), 2u);
    EXPECT_EQ(doc["layers"][1]["name"], "Locked");
    EXPECT_EQ(doc["layers"][1]["locked"], true);
    const auto& art = doc["layers"][0]["art"];
    // The die, the group and the text, in the order they are painted. The clip path is not listed
    // here but inside its group.
    ASSERT_EQ(art.size(), 3u);
    const auto& die = art[0];
    EXPECT_EQ(die["type"], "path");
    EXPECT_EQ(die["selected"], true);
    EXPECT_EQ(die["closed"], true);
    // Four corners for a closed rectangle: the starting point is not repeated at the end.
    EXPECT_EQ(die["segments"].size(), 4u);
    EXPECT_EQ(die["style"]["stroke"], true);
    EXPECT_EQ(die["style"]["strokeColor"]["registration"], true);
    // Visible bounds: the 40 x 20 mm outline grown by half its 4 mm stroke.
    const double mm = 72 / 25.4;
    // The bounds are left, top, right, bottom in points with y pointing up from the page's foot.
    // In mm: left 0 - 2 = -2, top 100 + 2 = 102, right 40 + 2 = 42, bottom 100 - 20 - 2 = 78.
    EXPECT_NEAR(die["bounds"][0].get<double>(), -2 * mm, 0.01);
    EXPECT_NEAR(die["bounds"][1].get<double>(), 102 * mm, 0.01);
    EXPECT_NEAR(die["bounds"][2].get<double>(), 42 * mm, 0.01);
    EXPECT_NEAR(die["bounds"][3].get<double>(), 78 * mm, 0.01);
    // Segment points lie on the outline itself, without the stroke: the top edge is at 100 mm, not
    // 102.
    EXPECT_NEAR(die["segments"][0]["p"][1].get<double>(), 100 * mm, 0.01);

    const auto& group = art[1];
    EXPECT_EQ(group["type"], "group");
    EXPECT_EQ(group["clipped"], true);
    // The circle and the clip path that cuts it. The clip comes last and is marked by its style.
    ASSERT_EQ(group["children"].size(), 2u);
    EXPECT_EQ(group["children"][1]["style"]["clip"], true);
    // Art filled from a swatch refers to it by name.
    EXPECT_EQ(group["children"][0]["style"]["fillColor"]["name"], "Gold");

    const auto& text = art[2];
    EXPECT_EQ(text["type"], "text");
    ASSERT_EQ(text["runs"].size(), 1u);
    EXPECT_EQ(text["runs"][0]["text"], "Hi");
    // Font sizes are written in points: 16 mm is about 45.35.
    EXPECT_NEAR(text["runs"][0]["size"].get<double>(), 16 * mm, 0.01);
    EXPECT_EQ(text["runs"][0]["font"]["family"], "sans-serif") << "the default family, as Inkscape's";
    EXPECT_EQ(text["runs"][0]["font"]["weight"], 400);
    EXPECT_EQ(text["runs"][0]["font"]["style"], "normal");
    EXPECT_EQ(text["matrix"].size(), 6u);
    // The fifth number of the matrix is the horizontal shift, here the text's x of 10 mm.
    EXPECT_NEAR(text["matrix"][4].get<double>(), 10 * mm, 0.01);

    EXPECT_EQ(json["params"]["AcrossQuantity"], 3);
    EXPECT_EQ(json["params"]["Label"], "Job 7");
    EXPECT_EQ(json["params"]["ShadowOn"], true);
    ASSERT_EQ(json["alerts"].size(), 1u);
    EXPECT_EQ(json["alerts"][0]["phase"], "go");
}

TEST(JsonWriterTest, TextThatIsNotUtf8StaysValidJson)
{
    simhost::Document document;
    formats::PlateReport report;
    report.params = {{"Label", std::string("caf\xe9 \"quoted\"\n\x01")}};
    const auto json = to_json(document, report);
    // The lone byte E9 is not valid UTF-8, so it is read as Latin-1 and comes out as the two bytes
    // C3 A9. The quotes and the line break survive through escaping, and the control character 01
    // is dropped.
    EXPECT_EQ(json["params"]["Label"], "caf\xc3\xa9 \"quoted\"\n");
}
