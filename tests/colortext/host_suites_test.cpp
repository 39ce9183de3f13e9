// The host operations the colors and text rely on: the swatch list, the
// transform of art and the plug-in group's result art.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "simhost/document/matrix.h"
#include "simhost/suites/suite_tables.h"
#include "tests/colortext/plugin_suites.h"

namespace colortext_test {
namespace {

using HostSuites = PluginSuites;

// Calls the host's suites directly, with no colors or text code in between, and checks the
// contract that code relies on. The suites are tables of functions reached through simhost; most
// calls return an error code and write their result through a pointer. The tests cover reading
// swatches and their names, refusing references that do not belong to the current document, the
// flags that decide what a transform changes, and the result art of a plug-in object. Refused
// calls are also checked for what they leave behind.
const HostSwatchListSuite& swatches() { return *simhost::swatch_list_suite(); }

TEST_F(HostSuites, TheSwatchListStartsWithTheSpecialSwatches)
{
    fx::add_swatch(doc(), "Cyan", fx::cmyk(1, 0, 0, 0));
    HostSwatchListRef list = nullptr;
    // A null document stands for the current one.
    ASSERT_EQ(swatches().GetSwatchList(nullptr, &list), kHostNoErr);
    ASSERT_EQ(swatches().CountSwatches(list), 3);
    const char* expected[] = {"[None]", "[Registration]", "Cyan"};
    for (int32_t i = 0; i < 3; ++i) {
        char name[32];
        // Goes in as the buffer's size and comes back as the name's length without the terminator,
        // so it must be set again for each swatch.
        int16_t length = sizeof name;
        ASSERT_EQ(swatches().GetSwatchName(swatches().GetNthSwatch(list, i), name, &length), kHostNoErr);
        EXPECT_STREQ(name, expected[i]);
        EXPECT_EQ(length, static_cast<int16_t>(std::strlen(expected[i])));
    }
    HostColor color{};
    ASSERT_EQ(swatches().GetSwatchColor(swatches().GetNthSwatch(list, 1), &color), kHostNoErr);
    EXPECT_TRUE(same_color(color, doc().registration_color()));
    // An index just past the end or below zero gives null, so a caller has to test the swatch
    // before using it.
    EXPECT_EQ(swatches().GetNthSwatch(list, 3), nullptr);
    EXPECT_EQ(swatches().GetNthSwatch(list, -1), nullptr);
    EXPECT_EQ(swatches().CountSwatches(nullptr), 0);
}

TEST_F(HostSuites, ASwatchNameIsCutToTheBuffer)
{
    fx::add_swatch(doc(), "PANTONE 185 C", fx::cmyk(0, 1, 0.8f, 0));
    HostSwatchListRef list = nullptr;
    ASSERT_EQ(swatches().GetSwatchList(nullptr, &list), kHostNoErr);
    char name[8];
    // Fills the buffer with a marker, so that any byte written past the given length shows.
    std::memset(name, '#', sizeof name);
    // Smaller than the real buffer: a length of 5 leaves room for four characters and the
    // terminator, hence "PANT" and a returned length of 4.
    int16_t length = 5;
    ASSERT_EQ(swatches().GetSwatchName(swatches().GetNthSwatch(list, 2), name, &length), kHostNoErr);
    EXPECT_STREQ(name, "PANT");
    EXPECT_EQ(length, 4);
    EXPECT_EQ(name[5], '#') << "nothing past the length given";
    // With a length of 0 not even the terminator fits, so the call is refused instead of returning
    // an empty name.
    length = 0;
    EXPECT_EQ(swatches().GetSwatchName(swatches().GetNthSwatch(list, 2), name, &length), kHostBadParameterErr);
}

TEST_F(HostSuites, HandlesThatAreNotTheCurrentDocumentsAreRefused)
{
    HostSwatchListRef list = nullptr;
    ASSERT_EQ(swatches().GetSwatchList(nullptr, &list), kHostNoErr);
    HostSwatchRef swatch = swatches().GetNthSwatch(list, 0);
    // From here on, list and swatch belong to a document that is no longer current.
    host.set_document(std::make_unique<simhost::Document>());
    HostColor color{};
    // CountSwatches and GetNthSwatch return no error code, so a stale list shows only as 0 or
    // null, while GetSwatchColor can report a bad parameter.
    EXPECT_EQ(swatches().CountSwatches(list), 0);
    EXPECT_EQ(swatches().GetNthSwatch(list, 0), nullptr);
    EXPECT_EQ(swatches().GetSwatchColor(swatch, &color), kHostBadParameterErr);
    EXPECT_EQ(swatches().GetSwatchColor(nullptr, &color), kHostBadParameterErr);
    int dummy = 0;
    // The address of a local variable is a reference that is not null but names no document.
    EXPECT_EQ(swatches().GetSwatchList(reinterpret_cast<HostDocumentRef>(&dummy), &list), kHostBadParameterErr);

    // With no document open there is no list.
    host.set_document(nullptr);
    // Null is a valid argument, so having no document is reported as kHostCantErr, unlike the bad
    // parameter given for an unknown reference.
    EXPECT_EQ(swatches().GetSwatchList(nullptr, &list), kHostCantErr);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(swatches().CountSwatches(list), 0);
    EXPECT_EQ(swatches().GetSwatchColor(swatch, &color), kHostBadParameterErr);
}

TEST_F(HostSuites, TransformFlagsDecideWhatMoves)
{
    struct Case {
        const char* name;
        int32_t flags;
        // Whether the group's member follows when only the group is passed to the transform.
        bool members_move;
        HostReal width_after;
    };
    const Case cases[] = {
        {"objects only", kHostTransformObjects, false, 2},
        {"line widths", kHostTransformObjects | kHostTransformLineWidths, false, 4},
        {"children", kHostTransformObjects | kHostTransformChildren | kHostTransformLineWidths, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_art();
        Art& group = fx::add_group_of_rects(doc(), {{0, 10, 10, 0}}, fx::stroked(2));
        Art& member = *group.first_child;
        Art& path = fx::add_rect(doc(), {0, 10, 10, 0}, fx::stroked(2));
        // Scales by 2 about the point (5, 5): move it to the origin, enlarge, move it back. The
        // edge at 0 becomes (0 − 5) × 2 + 5 = -5 and the one at 10 becomes 15.
        const HostMatrix m = simhost::then(simhost::translation(-5, -5),
                                           simhost::then(HostMatrix{2, 0, 0, 2, 0, 0}, simhost::translation(5, 5)));
        // The line scale of 2 is an argument of its own and takes effect only with the line width
        // flag, which turns the stroke of 2 into 4.
        ASSERT_EQ(simhost::transform_art_suite()->TransformArt(ref(group), &m, 2, c.flags), kHostNoErr);
        ASSERT_EQ(simhost::transform_art_suite()->TransformArt(ref(path), &m, 2, c.flags), kHostNoErr);
        // The path itself moves under all three flag sets. Geometric bounds keep the changed
        // stroke width out of the comparison.
        expect_rect(fx::bounds(path, kHostGeometricBounds), -5, 15, 15, -5);
        EXPECT_EQ(path.style->stroke.width, c.width_after);
        const HostRect expected = c.members_move ? HostRect{-5, 15, 15, -5} : HostRect{0, 10, 10, 0};
        expect_rect(fx::bounds(member, kHostGeometricBounds), expected.left, expected.top, expected.right,
                    expected.bottom);
    }
}

TEST_F(HostSuites, APlugInObjectMovesWithItsResultArt)
{
    Art& plugin = fx::add_plugin_object(doc(), {0, 10, 10, 0});
    HostArtRef result = nullptr;
    ASSERT_EQ(simhost::plugin_group_suite()->GetPluginArtResultArt(ref(plugin), &result), kHostNoErr);
    EXPECT_EQ(simhost::as_art(result), plugin.result());
    const HostMatrix m = simhost::translation(3, 4);
    // The children flag is not given, yet the result art must move with its object.
    ASSERT_EQ(simhost::transform_art_suite()->TransformArt(ref(plugin), &m, 1, kHostTransformObjects), kHostNoErr);
    expect_rect(fx::bounds(*plugin.result()), 3, 14, 13, 4);

    Art& rect = fx::add_rect(doc(), {0, 1, 1, 0});
    EXPECT_EQ(simhost::plugin_group_suite()->GetPluginArtResultArt(ref(rect), &result), kHostBadParameterErr);
    // The variable still held the plug-in's result art, so null shows that the refused call clears
    // it.
    EXPECT_EQ(result, nullptr);
}

TEST_F(HostSuites, ATransformThatIsNotANumberIsRefused)
{
    Art& rect = fx::add_rect(doc(), {0, 10, 10, 0}, fx::stroked(1));
    // A single member that is not a number is enough to refuse the whole matrix.
    const HostMatrix bad{std::nanf(""), 0, 0, 1, 0, 0};
    const HostMatrix fine = simhost::translation(1, 1);
    const auto& suite = *simhost::transform_art_suite();
    EXPECT_EQ(suite.TransformArt(ref(rect), &bad, 1, 31), kHostBadParameterErr);
    // The matrix is valid here, so the refusal comes from the line scale, as the square root of -1
    // is NaN.
    EXPECT_EQ(suite.TransformArt(ref(rect), &fine, std::sqrt(-1.0f), 31), kHostBadParameterErr);
    EXPECT_EQ(suite.TransformArt(ref(rect), nullptr, 1, 31), kHostBadParameterErr);
    EXPECT_EQ(suite.TransformArt(nullptr, &fine, 1, 31), kHostBadParameterErr);
    // Compared with tolerance 0: a refused transform may not have been applied in part.
    expect_rect(fx::bounds(rect, kHostGeometricBounds), 0, 10, 10, 0, 0);
    EXPECT_EQ(rect.style->stroke.width, 1);
}

} // namespace
} // namespace colortext_test
