// Numbers in the dialog manager's units: shown, and typed text read back.
#include <gtest/gtest.h>

#include <optional>

#include "host/types.h"
#include "simhost/dialog/units.h"

namespace {

// One typed text, the units assumed when the text names none, and the expected points. An empty
// points means that the text has to be refused.
struct ParseRow {
    const char* typed;
    int32_t units;
    std::optional<double> points;
};

class ParseInUnits : public ::testing::TestWithParam<ParseRow> {};

TEST_P(ParseInUnits, ReadsTheTypedTextInPoints)
{
    const ParseRow row = GetParam();
    const auto points = simhost::parse_in_units(row.typed, row.units);
    // Has to stop the test on a mismatch: if only the parser gave a value, reading *row.points
    // below would be undefined.
    ASSERT_EQ(points.has_value(), row.points.has_value()) << row.typed;
    if (points) {
        EXPECT_NEAR(*points, *row.points, 1e-9) << row.typed;
    }
}

// A unit in the text wins over the row's units: "1 in" in a millimeter field is 72 points, while a
// bare "25.4" there is 25.4 / 25.4 * 72 = 72. Units that can't be converted are refused, such as
// "3 pt" where there are no units or "3%" where points are wanted. "1e999" overflows a double and
// is refused like "inf".
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseInUnits,
    ::testing::Values(ParseRow{"1", kHostUnitsCentimeters, 72 / 2.54}, ParseRow{"25.4", kHostUnitsMillimeters, 72},
                      ParseRow{"1.5", kHostUnitsInches, 108}, ParseRow{"2", kHostUnitsPicas, 24},
                      ParseRow{" -3 ", kHostUnitsPoints, -3}, ParseRow{".5", kHostUnitsPoints, 0.5},
                      ParseRow{"1 in", kHostUnitsMillimeters, 72}, ParseRow{"10 mm", kHostUnitsPoints, 720 / 25.4},
                      ParseRow{"12 pt", kHostUnitsCentimeters, 12}, ParseRow{"50%", kHostUnitsPercent, 50},
                      ParseRow{"7", kHostUnitsNone, 7}, ParseRow{"", kHostUnitsPoints, std::nullopt},
                      ParseRow{"abc", kHostUnitsPoints, std::nullopt}, ParseRow{"inf", kHostUnitsPoints, std::nullopt},
                      ParseRow{"nan", kHostUnitsNone, std::nullopt}, ParseRow{"1e999", kHostUnitsPoints, std::nullopt},
                      ParseRow{"3 pt", kHostUnitsNone, std::nullopt}, ParseRow{"3%", kHostUnitsPoints, std::nullopt},
                      ParseRow{"3 furlongs", kHostUnitsPoints, std::nullopt}));

// The value comes in points and is divided into the units: 72 / 72 is 1 inch, 24 / 12 is 2 picas.
// Percent and unitless values are not converted. The last argument is the number of decimals, and
// trailing zeros are kept; with 0 the decimal point goes too.
TEST(FormatInUnits, ShowsTheValueInTheUnitsWithTheDecimals)
{
    EXPECT_EQ(simhost::format_in_units(72, kHostUnitsInches, 4), "1.0000 in");
    EXPECT_EQ(simhost::format_in_units(72, kHostUnitsMillimeters, 3), "25.400 mm");
    EXPECT_EQ(simhost::format_in_units(9, kHostUnitsPoints, 4), "9.0000 pt");
    EXPECT_EQ(simhost::format_in_units(24, kHostUnitsPicas, 1), "2.0 p");
    EXPECT_EQ(simhost::format_in_units(1, kHostUnitsPercent, 2), "1.00%");
    EXPECT_EQ(simhost::format_in_units(3, kHostUnitsNone, 0), "3");
}

} // namespace
