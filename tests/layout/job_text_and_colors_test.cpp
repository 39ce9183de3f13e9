// The job text anchors and the colors list as both layouts place them, read
// from the text objects on the document.
#include <cstring>

#include "engine/mark_layout.h"
#include "simhost/fixtures.h"
#include "tests/layout/layout_fixture.h"

namespace fx = simhost::fixtures;
using layout_testing::JobHandle;
using layout_testing::quiet_job;
using marks_testing::MarksHost;
using simhost::Art;

namespace {

// A die from (10, 0) to (110, 100).
HostErr place(JobHandle& job, bool horizontal)
{
    // The die goes in as left, top, right, bottom, then its height and width. Both layouts take
    // the same arguments, so one set of expectations can serve the two.
    return horizontal ? place_marks_horizontal(job.handle(), 10, 100, 110, 0, 100, 100)
                      : place_marks(job.handle(), 10, 100, 110, 0, 100, 100);
}

std::vector<Art*> texts(MarksHost& host)
{
    std::vector<Art*> found;
    for (Art* art : host.objects())
        if (art->type == kHostTextArt) found.push_back(art);
    return found;
}

std::string characters(Art& text) { return layout_testing::text_of(text); }

struct AnchorCase {
    const char* name;
    int32_t side;
    // Measured outward from the box on the chosen side: 10 - 20.7 = -10.7 on side 1, 110 + 0.7 =
    // 110.7 on side 2, 0 - 10.7 = -10.7 on side 3 and 100 + 10.7 = 110.7 on side 4.
    HostReal offset;
    bool vertical;
    HostReal left, edge; // the bounds' left, and their bottom (vertical) or top
};
// The anchors before truncation: -10.7, 110.7, -10.7 and 110.7.
const AnchorCase kAnchors[] = {
    {"left of the box, reading up from its bottom", 1, 20.7f, true, -10, 0},
    {"right of the box", 2, 0.7f, true, 110, 0},
    {"below the box, at its left", 3, 10.7f, false, 10, -10},
    {"above the box", 4, 10.7f, false, 10, 110},
};

TEST(JobText, AnchoredBesideTheBoxInWholePointsTowardZero)
{
    for (bool horizontal : {false, true}) {
        for (const AnchorCase& c : kAnchors) {
            SCOPED_TRACE(testing::Message() << c.name << (horizontal ? ", horizontal bars" : ""));
            MarksHost host;
            JobHandle job{quiet_job()};
            // strcpy does not check the size, so a label used here must fit the record's field
            // together with its closing zero.
            std::strcpy(job.record.Label, "Job 42 / plate 3");
            job.record.LabelSide = c.side;
            job.record.LabelOffset = c.offset;
            EXPECT_EQ(place(job, horizontal), kHostNoErr);
            const auto found = texts(host);
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(characters(*found[0]), "Job 42 / plate 3");
            const HostRect box = fx::bounds(*found[0]);
            // Truncation toward zero turns -10.7 into -10, where rounding down would give -11; the
            // tolerance is far too small to let that pass.
            EXPECT_NEAR(box.left, c.left, 1e-3);
            // Text reading up starts at the bottom of its bounds, level text hangs from the top of
            // them, so each case is checked on the edge its anchor fixes.
            EXPECT_NEAR(c.vertical ? box.bottom : box.top, c.edge, 1e-3);
            // Text reading up is taller than wide and level text is not, so one comparison checks
            // the direction both ways.
            EXPECT_EQ(box.top - box.bottom > box.right - box.left, c.vertical);
        }
    }
}

TEST(JobText, AnAnchorBeyondWholePointsStopsAtTheirEnd)
{
    MarksHost host;
    JobHandle job{quiet_job()};
    std::strcpy(job.record.Label, "Job");
    job.record.LabelSide = 1;
    job.record.LabelOffset = 1e12f; // a mistyped offset: x far below -2^31
    EXPECT_EQ(place(job, false), kHostNoErr);
    const auto found = texts(host);
    ASSERT_EQ(found.size(), 1u);
    // 10 - 1e12 does not fit a 32-bit integer, and converting such a float is undefined in C++, so
    // the value has to be limited before the conversion. The limit -2^31 is exact as a float.
    EXPECT_FLOAT_EQ(fx::bounds(*found[0]).left, -2147483648.0f);
}

TEST(JobText, SideOffWritesNoText)
{
    MarksHost host;
    JobHandle job{quiet_job()};
    // The label is filled in so that only the side setting can be what keeps the text away.
    std::strcpy(job.record.Label, "Job");
    job.record.LabelSide = 0;
    EXPECT_EQ(place(job, false), kHostNoErr);
    EXPECT_TRUE(texts(host).empty());
}

TEST(JobText, TakesTheWhiteFlagFromTheRecord)
{
    MarksHost host;
    JobHandle job{quiet_job()};
    std::strcpy(job.record.Label, "Job");
    job.record.LabelSide = 3;
    job.record.LabelColor = 1;
    EXPECT_EQ(place(job, false), kHostNoErr);
    const auto found = texts(host);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(testing_support::same_color(layout_testing::first_run_paint(*found[0]).fill.color, testing_support::white()));
}

// Holds the settings that give a single line of text. List 2 in the ordinary layout draws paths
// instead and has its own test below.
struct ColorsCase {
    const char* name;
    bool horizontal;
    int32_t list;
};

TEST(ColorsList, ALineOfNamesBesideOrAboveTheBox)
{
    const ColorsCase cases[] = {
        {"inset, right of the box reading up", false, 1},
        {"horizontal bars, inset", true, 1},
        {"horizontal bars, offset: the same line", true, 2},
    };
    std::vector<HostRect> horizontal_lines;
    for (const ColorsCase& c : cases) {
        SCOPED_TRACE(c.name);
        MarksHost host;
        // Gives the document a color with a known name. The line is searched for it rather than
        // compared whole, which leaves room for other names beside it.
        fx::add_spot_color(host.document(), "Reflex Blue", {1, 0.7f, 0, 0.1f});
        JobHandle job{quiet_job()};
        job.record.ColorsList = c.list;
        job.record.ColorsOffset = 6;
        job.record.LabelSize = 8;
        EXPECT_EQ(place(job, c.horizontal), kHostNoErr);
        const auto found = texts(host);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NE(characters(*found[0]).find("Reflex Blue"), std::string::npos);
        const HostRect box = fx::bounds(*found[0]);
        if (c.horizontal) {
            horizontal_lines.push_back(box);
            EXPECT_NEAR(box.left, 10, 1e-3) << "from the box's left edge";
            EXPECT_GT(box.bottom, 100) << "above the box's top";
        } else {
            // The offset of 6 counts from the box's right edge at 110, and the line starts level
            // with the box's bottom.
            EXPECT_NEAR(box.left, 110 + 6, 1e-3);
            EXPECT_NEAR(box.bottom, 0, 1e-3);
        }
        EXPECT_TRUE(host.host.alerts.empty());
    }
    ASSERT_EQ(horizontal_lines.size(), 2u);
    // Compared byte for byte, so the two list settings must give identical bounds and not just
    // close ones.
    EXPECT_EQ(std::memcmp(&horizontal_lines[0], &horizontal_lines[1], sizeof(HostRect)), 0);
}

TEST(ColorsList, OffsetBesideTheOrdinaryLayoutIsAColumnOfChips)
{
    MarksHost host;
    fx::add_spot_color(host.document(), "Reflex Blue", {1, 0.7f, 0, 0.1f});
    JobHandle job{quiet_job()};
    job.record.ColorsList = 2;
    job.record.ColorsOffset = 6;
    EXPECT_EQ(place(job, false), kHostNoErr);
    // Chips 9 wide (the bar width) from the box's bottom to its top.
    HostRect chips{1e9f, -1e9f, -1e9f, 1e9f};
    // Counted apart from the union, whose starting box is inside out: with no path found it would
    // keep its extreme values and say nothing useful.
    int count = 0;
    for (Art* art : host.objects())
        if (art->type == kHostPathArt) {
            const HostRect b = testing_support::outline_box(*art);
            chips = {std::min(chips.left, b.left), std::max(chips.top, b.top), std::max(chips.right, b.right),
                     std::min(chips.bottom, b.bottom)};
            ++count;
        }
    ASSERT_GT(count, 0);
    // 110 + 6 = 116 on the left and 116 + 9 = 125 on the right. Only the outer extent of all chips
    // together is checked, not the size of each one.
    marks_testing::expect_box(chips, 116, 100, 125, 0, 1e-3f);
}

} // namespace
