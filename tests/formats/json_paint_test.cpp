// Gradients and transparency in the JSON contract.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "formats/json_writer.h"
#include "svg_fixture.h"

// Reads a half-transparent rectangle with a radial gradient, writes it as JSON and checks the
// parsed result.
TEST(JsonPaint, GradientsAndOpacitiesAreListed)
{
    auto file = formats_test::read(R"svg(<defs>
      <radialGradient id="g" cx="0.5" cy="0.5" r="0.5" fx="0.75" spreadMethod="reflect">
        <stop offset="0.25" stop-color="device-cmyk(0 1 0 0)"/><stop offset="1" stop-color="#fff" stop-opacity="0.5"/>
      </radialGradient></defs>
      <rect width="40" height="40" fill="url(#g)" opacity="0.5" fill-opacity="0.25"/>)svg");
    std::ostringstream out;
    formats::write_json(*file.document, {}, out);
    const auto json = nlohmann::json::parse(out.str());
    const auto& art = json["document"]["layers"][0]["art"][0];
    // Object and fill opacity stay separate values; they are not multiplied into 0.125.
    EXPECT_FLOAT_EQ(art["opacity"].get<float>(), 0.5f);
    EXPECT_FLOAT_EQ(art["fillOpacity"].get<float>(), 0.25f);
    // The rectangle sets no stroke opacity, so the key is left out rather than written as 1.
    EXPECT_FALSE(art.contains("strokeOpacity"));
    const auto& fill = art["style"]["fillColor"];
    EXPECT_EQ(fill["kind"], "gradient");
    EXPECT_EQ(fill["type"], "radial");
    EXPECT_EQ(fill["spread"], "reflect");
    // The focus lies 0.75 - 0.5 = 0.25 from the centre, and divided by the radius 0.5 that gives
    // 0.5.
    EXPECT_FLOAT_EQ(fill["hiliteLength"].get<float>(), 0.5f);
    EXPECT_EQ(fill["matrix"].size(), 6u);
    ASSERT_EQ(fill["stops"].size(), 2u);
    EXPECT_FLOAT_EQ(fill["stops"][0]["ramp"].get<float>(), 0.25f);
    // Each stop keeps its own color model: device-cmyk gives "four", #fff gives "three".
    EXPECT_EQ(fill["stops"][0]["color"]["kind"], "four");
    EXPECT_FLOAT_EQ(fill["stops"][1]["opacity"].get<float>(), 0.5f);
    EXPECT_EQ(fill["stops"][1]["color"]["kind"], "three");
}
