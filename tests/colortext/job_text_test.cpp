// One line of job text: created, filled and placed, and the messages of
// each step when the host fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colortext/job_text.h"
#include "marks/registration_color.h"
#include "tests/colortext/plugin_suites.h"

namespace colortext_test {
namespace {

using JobText = PluginSuites;

// Checks insert_string, which creates a text object, fills its run through filltextrun and places
// it through movetextrun. Successful cases read back the characters, paint, bounds and placement
// of the one text made. Failing cases arm a fault on one host call and compare the alerts: the
// inner function reports its own step first, then insert_string adds the step it was at. The last
// test calls filltextrun and movetextrun directly to see the codes they return.
Art& only_text(simhost::Document& document)
{
    const auto texts = text_objects(document);
    // Throws because the ASSERT macros work only in functions returning void; gtest reports the
    // exception as a failure of the test.
    if (texts.size() != 1) throw std::runtime_error("expected one text object, found " + std::to_string(texts.size()));
    return *texts.front();
}

struct Placement {
    const char* name;
    const char* text;
    int16_t vertical;
};

TEST_F(JobText, TheTextStandsAtItsAnchor)
{
    // The empty texts are included because they too must end at the anchor, though they have no
    // characters to give them a width.
    const Placement cases[] = {{"horizontal", "Job 4711 / 300 lpi", 0},
                               {"vertical", "Job 4711 / 300 lpi", 1},
                               {"empty horizontal", "", 0},
                               {"empty vertical", "", 1}};
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        clear_art();
        insert_string(c.text, 10, 150, -40, c.vertical, 0, nullptr);
        EXPECT_TRUE(host.alerts.empty());
        Art& text = only_text(doc());
        EXPECT_EQ(characters(text), c.text);
        EXPECT_FLOAT_EQ(text.text()->runs.front().font_size, 10);
        const HostRect b = fx::bounds(text);
        EXPECT_NEAR(b.left, 150, 1e-3);
        // The anchor's v is the top edge of horizontal text but the bottom edge of vertical text.
        EXPECT_NEAR(c.vertical ? b.bottom : b.top, -40, 1e-3);
        // Vertical text reads upward: its baseline runs along +v.
        const HostMatrix& m = text.text()->placement;
        // An upright text has a = 1 and b = 0, a quarter turn a = 0 and b = 1.
        EXPECT_NEAR(m.a, c.vertical ? 0 : 1, 1e-6);
        EXPECT_NEAR(m.b, c.vertical ? 1 : 0, 1e-6);
    }
}

TEST_F(JobText, AnEmptyTextPassesACharacterCountOfOne)
{
    insert_string("", 12, 0, 0, 0, 0, nullptr);
    std::vector<std::string> counts;
    for (const auto& e : host.journal.entries())
        if (e.op == "TextRun.SetRunCharacterCount") counts.push_back(e.args.substr(e.args.rfind(' ') + 1));
    // Comparing the whole list also requires that the count is set exactly once.
    EXPECT_EQ(counts, std::vector<std::string>{"1"});
}

TEST_F(JobText, TheRunIsFilledNotStroked)
{
    const HostColor spot = fx::add_spot_color(doc(), "PANTONE 185 C", {0, 1, 0.8f, 0});
    insert_string("Label", 9, 0, 0, 0, 0, &spot);
    const auto& paint = only_text(doc()).text()->runs.front().paint;
    EXPECT_TRUE(paint.fill_paint);
    EXPECT_FALSE(paint.stroke_paint);
    EXPECT_TRUE(same_color(paint.fill.color, spot));
    // The stroke gets the color as well, although it is not painted and its width is 0.
    EXPECT_TRUE(same_color(paint.stroke.color, spot));
    EXPECT_EQ(paint.stroke.width, 0);
}

TEST_F(JobText, TheColorChosen)
{
    const HostColor cyan = fx::cmyk(1, 0, 0, 0);
    struct Case {
        const char* name;
        int16_t white;
        const HostColor* given;
        HostColor expected;
        bool reads_registration;
    };
    // A color that is given spares the read of the registration color, but white alone does not:
    // the read depends only on whether a color was passed.
    const Case cases[] = {
        {"registration by default", 0, nullptr, fx::registration(doc()), true},
        {"the color given", 0, &cyan, cyan, false},
        {"white wins over a given color", 1, &cyan, white_color(), false},
        {"white, registration still read", 1, nullptr, white_color(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_art();
        // Cleared so that the count below covers this case alone.
        host.journal.clear();
        insert_string("Label", 12, 0, 0, 0, c.white, c.given);
        EXPECT_TRUE(same_color(only_text(doc()).text()->runs.front().paint.fill.color, c.expected));
        EXPECT_EQ(host.journal.count("SwatchList.GetSwatchColor") > 0, c.reads_registration);
    }
}

TEST_F(JobText, WhiteWithoutColorStopsAtStep7WhenTheRegistrationColorCannotBeRead)
{
    // The registration color is read even though white would replace it, so this fault stops the
    // fill before any paint is set.
    host.faults.fail("SwatchList.GetSwatchColor", 1, kHostCantErr);
    insert_string("Label", 12, 0, 0, 0, 1, nullptr);
    EXPECT_EQ(host.alerts, (std::vector<std::string>{"Problem with filltextrun().  errorcode = 7",
                                                    "Problem with insert_string().  errorcode = 2"}));
    const auto& paint = only_text(doc()).text()->runs.front().paint;
    EXPECT_TRUE(same_color(paint.fill.color, simhost::default_text_paint().fill.color)) << "left unpainted";
    EXPECT_EQ(host.journal.count("TextRun.SetRunPaintStyle"), 0u);
}

// A failure of each host call, and the messages it shows, innermost first.
TEST_F(JobText, EachFailureShowsItsStep)
{
    struct Case {
        const char* op;
        int nth;
        int16_t vertical;
        std::vector<std::string> alerts;
    };
    const std::string fill = "Problem with filltextrun().  errorcode = ";
    const std::string move = "Problem with movetextrun().  errorcode = ";
    const std::string insert = "Problem with insert_string().  errorcode = ";
    // The number from insert_string tells the stage: 0 creating the art, 1 fetching its run, 2
    // filling, 3 moving. One host call can serve several steps, which nth separates: for
    // horizontal text the three transforms are steps 6, 16 and 17, while the first one of vertical
    // text is step 11.
    const Case cases[] = {
        {"Art.NewArt", 1, 0, {insert + "0"}},
        {"TextRun.GetFirstRun", 1, 0, {insert + "1"}},
        {"TextRun.SetRunCharacters", 1, 0, {fill + "2", insert + "2"}},
        {"TextRun.GetRunFontSize", 1, 0, {fill + "3", insert + "2"}},
        {"TextRun.SetRunFontSize", 1, 0, {fill + "4", insert + "2"}},
        {"SwatchList.GetSwatchList", 1, 0, {fill + "7", insert + "2"}},
        {"TextRun.GetRunPaintStyle", 1, 0, {fill + "8", insert + "2"}},
        {"TextRun.SetRunPaintStyle", 1, 0, {fill + "9", insert + "2"}},
        {"TransformArt.TransformArt", 1, 1, {move + "11", insert + "3"}},
        {"TextPath.GetTextPath", 1, 0, {move + "12", insert + "3"}},
        {"TransformArt.TransformArt", 1, 0, {move + "6", insert + "3"}},
        {"Art.GetArtBounds", 3, 0, {move + "15", insert + "3"}},
        {"TransformArt.TransformArt", 2, 0, {move + "16", insert + "3"}},
        {"TransformArt.TransformArt", 3, 0, {move + "17", insert + "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " #" << c.nth << (c.vertical ? " vertical" : ""));
        host.alerts.clear();
        // Drops the previous case's fault, so that each case starts with only its own.
        host.faults.clear();
        host.faults.fail(c.op, c.nth, kHostOutOfMemoryErr);
        insert_string("Label", 12, 10, 10, c.vertical, 0, nullptr);
        // Texts from earlier cases stay in the document, which does no harm as only the alerts are
        // compared.
        EXPECT_EQ(host.alerts, c.alerts);
    }
}

TEST_F(JobText, FailuresAreReturnedAsTheHostsCode)
{
    // Built without insert_string, which shows its failures as alerts, so that the return codes
    // can be checked.
    Art& text = fx::add_point_text(doc(), "", 12);
    HostTextRunRef run = simhost::to_ref(text.text()->runs.front().art);
    host.faults.fail("TextRun.SetRunFontSize", 1, kHostOutOfMemoryErr);
    EXPECT_EQ(filltextrun("x", 12, 0, nullptr, run), kHostOutOfMemoryErr);
    host.faults.fail("TextPath.GetTextPath", 1, kHostCantErr);
    EXPECT_EQ(movetextrun(ref(text), run, 0, 0, 0), kHostCantErr);
    // Both faults are used up by now, so this error comes from the size itself.
    EXPECT_EQ(filltextrun("x", 0, 0, nullptr, run), kHostBadParameterErr) << "a size of 0 is refused";
}

} // namespace
} // namespace colortext_test
