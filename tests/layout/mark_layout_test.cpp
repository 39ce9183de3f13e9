// place_marks: the layout box, the families in their order and under their
// switches, and where the registration marks go.
#include "engine/mark_layout.h"
#include "tests/layout/layout_fixture.h"

using layout_testing::JobHandle;
using layout_testing::kinds;
using layout_testing::quiet_job;
using layout_testing::target_centres;
using marks_testing::expect_line;
using marks_testing::kRegistrationMessage;
using marks_testing::MarksHost;
using marks_testing::MarksTest;
using simhost::Art;

namespace {

// A die from (10, 0) to (110, 100).
constexpr HostReal kDieLeft = 10, kDieTop = 100, kDieRight = 110, kDieBottom = 0, H = 100, D = 100;

HostErr place(JobHandle& job) { return place_marks(job.handle(), kDieLeft, kDieTop, kDieRight, kDieBottom, H, D); }

// T and R are the top and right of the whole grid, which grows up and to the right from the die
// while its left and bottom edges stay put. T is kDieTop + (rows - 1) * (H + row_gap), and R is
// built the same way from the columns: 3 rows and 2 columns with gaps 10 and 5 give T = 320 and R
// = 215.
struct BoxCase {
    const char* name;
    int32_t rows, columns;
    HostReal row_gap, column_gap;
    HostReal T, R;
};
const BoxCase kBoxes[] = {
    {"1 x 1: the die", 1, 1, 10, 10, kDieTop, kDieRight},
    {"3 rows, 2 columns", 3, 2, 10, 5, kDieTop + 2 * (H + 10), kDieRight + 1 * (D + 5)},
    {"2 rows without gaps", 2, 1, 0, 0, kDieTop + H, kDieRight},
};

// Side lines on the box's edges (no bar width, offset or extend) trace it.
TEST(PlaceMarks, TheLayoutBoxCoversTheDieOfEveryCopy)
{
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.name);
        MarksHost host;
        JobHandle job{quiet_job()};
        // The record's names cross: AroundQuantity rows are parted by AcrossGap, AcrossQuantity
        // columns by AroundGap. The 3 x 2 case, with its unequal gaps, tells the two apart.
        job.record.AroundQuantity = c.rows;
        job.record.AcrossQuantity = c.columns;
        job.record.AcrossGap = c.row_gap;
        job.record.AroundGap = c.column_gap;
        job.record.BBWidth = 0;
        job.record.RunningLinesOn = 1;
        EXPECT_EQ(place(job), kHostNoErr);
        const auto made = host.objects();
        ASSERT_EQ(made.size(), 2u);
        expect_line(*made[0], {kDieLeft, c.T}, {kDieLeft, kDieBottom});
        expect_line(*made[1], {c.R, c.T}, {c.R, kDieBottom});
    }
}

// The kinds are compared in stacking order, so moving a family in place_marks changes both this
// list and what covers what on the document.
TEST(PlaceMarks, EveryFamilyInItsOrderLaterOnesAbove)
{
    MarksHost host;
    JobHandle job{quiet_job()};
    auto& p = job.record;
    p.BearerBarsOn = 1;
    p.CMPosition = 1;
    p.ShadowOn = 1;
    p.RunningLinesOn = 1;
    p.RegMarksList = 1;
    p.RegMarks = 1;
    EXPECT_EQ(place(job), kHostNoErr);
    const std::vector<std::string> expected = {
        "bar",    "bar",    "ruled",  "ruled",  "ruled", "ruled", "ruled", "ruled", "shadow",
        "shadow", "line",   "line",   "square", "circle", "ruled", "ruled", "square", "circle",
        "ruled",  "ruled"};
    EXPECT_EQ(kinds(host.objects()), expected);
    EXPECT_TRUE(host.host.alerts.empty());
}

// RegMarksList, not the count, switches registration marks on: a RegMarks of 3 places nothing by
// itself and is left as it was.
TEST(PlaceMarks, EachFamilyOnlyUnderItsSwitch)
{
    MarksHost host;
    JobHandle job{quiet_job()};
    job.record.RegMarks = 3; // with RegMarksList 0
    EXPECT_EQ(place(job), kHostNoErr);
    EXPECT_TRUE(host.objects().empty());
    EXPECT_EQ(job.record.RegMarks, 3);
}

// Each of the four groups is one object at the top level, so the strokes have to be read from its
// members. The 0.7 differs from quiet_job's 0.3, which shows that the weight comes from the
// record. The last member is the four-cornered path with its clip flag set.
TEST(PlaceMarks, TractorBarsTakeTheRegistrationWeight)
{
    MarksHost host;
    JobHandle job{quiet_job()};
    job.record.BearerBarsOn = 2;
    job.record.RegMarksWeight = 0.7f;
    EXPECT_EQ(place(job), kHostNoErr);
    const auto made = host.objects();
    ASSERT_EQ(kinds(made), (std::vector<std::string>{"group", "group", "group", "group"}));
    const auto arms = testing_support::members(*made[1]);
    ASSERT_FALSE(arms.empty());
    EXPECT_EQ(arms[0]->style->stroke.width, 0.7f);
    EXPECT_EQ(layout_testing::kind_of(*arms.back()), "outline");
}

// Off Art centres a mark in each of n equal parts of the box's height: 210 / 2 = 105, so 52.5 and
// 157.5. Off Cut Marks here starts from a span 5 longer at both ends, -5 to 215, and divides it by
// n + 1: three marks stand every 220 / 4 = 55, at 50, 105 and 160. In Gaps replaces the requested
// count with rows - 1, so 7 becomes 1 for two rows and 4 becomes 0 for one.
struct RegCase {
    const char* name;
    int32_t align, rows, reg_marks;
    HostReal row_gap;
    std::vector<HostReal> positions; // v of each mark, per side
    int32_t reg_marks_after;
};
// The die is 100 high from v 0; the box's top is 100 + (rows - 1) * 110.
const RegCase kRegCases[] = {
    {"Off Art, 2 marks over 0..200", 0, 2, 2, 0, {50, 150}, 2},
    {"Off Art, 2 marks over 0..210", 0, 2, 2, 10, {52.5f, 157.5f}, 2},
    {"Off Art, 1 mark", 0, 1, 1, 10, {50}, 1},
    {"Off Cut Marks, 1 mark: the middle", 1, 2, 1, 10, {105}, 1},
    {"Off Cut Marks, 3 marks", 1, 2, 3, 10, {-5 + 220.0f / 4, -5 + 2 * 220.0f / 4, -5 + 3 * 220.0f / 4}, 3},
    {"In Gaps, 2 rows: one per side at 105", 2, 2, 7, 10, {105}, 1},
    {"In Gaps, 3 rows", 2, 3, 0, 10, {105, 215}, 2},
    {"In Gaps, 1 row: none", 2, 1, 4, 10, {}, 0},
    {"Off Art, 0 marks", 0, 2, 0, 10, {}, 0},
    {"Off Cut Marks, 0 marks", 1, 2, 0, 10, {}, 0},
};

TEST(PlaceMarks, RegistrationMarksAlongBothSidesByTheirAlignment)
{
    for (const RegCase& c : kRegCases) {
        SCOPED_TRACE(c.name);
        MarksHost host;
        JobHandle job{quiet_job()};
        job.record.RegMarksList = 1;
        job.record.RegMarksAlign = c.align;
        job.record.AroundQuantity = c.rows;
        job.record.AcrossGap = c.row_gap;
        job.record.RegMarks = c.reg_marks;
        job.record.BBOffset = 4;
        EXPECT_EQ(place(job), kHostNoErr);
        EXPECT_EQ(job.record.RegMarks, c.reg_marks_after);
        const auto centres = target_centres(host.objects());
        // Each position gives two squares, left then right, from the bottom up. A case without
        // positions must leave no square at all.
        ASSERT_EQ(centres.size(), 2 * c.positions.size());
        const HostReal left_centre = kDieLeft - 4 - 9.0f / 2, right_centre = kDieRight + 4 + 9.0f / 2;
        for (std::size_t i = 0; i < c.positions.size(); ++i) {
            EXPECT_NEAR(centres[2 * i].h, left_centre, 1e-4) << "left first";
            EXPECT_NEAR(centres[2 * i + 1].h, right_centre, 1e-4);
            EXPECT_NEAR(centres[2 * i].v, c.positions[i], 1e-3) << i;
            EXPECT_NEAR(centres[2 * i + 1].v, c.positions[i], 1e-3) << i;
        }
    }
}

// Style 2 makes two objects a side, so the right side starts at index 2. The left bar's outer edge
// would be at 10 - 4 - 9 = -3, and the stub runs from there to -12; the right one runs from 123 to
// 132.
TEST(PlaceMarks, OffsetRegistrationMarksStandOutsideTheBars)
{
    MarksHost host;
    JobHandle job{quiet_job()};
    job.record.RegMarksList = 2;
    job.record.RegMarks = 1;
    job.record.BBOffset = 4;
    EXPECT_EQ(place(job), kHostNoErr);
    const auto made = host.objects();
    ASSERT_EQ(made.size(), 4u);
    // The stubs run outward from the bars' outer edges for a bar width.
    expect_line(*made[0], {kDieLeft - 4 - 9, 50}, {kDieLeft - 4 - 18, 50});
    expect_line(*made[2], {kDieRight + 4 + 9, 50}, {kDieRight + 4 + 18, 50});
}

// BBWidth and BBOffset count even while BearerBarsOn is 0. The lines stand at h 4 and 116, the
// target centres at -2 and 122. Shadows are made before running lines, so index 0 is the left
// shadow and index 3 the right running line.
TEST(PlaceMarks, WithoutBarsTheMarksStandWhereTheBarsWouldBe)
{
    MarksHost host;
    JobHandle job{quiet_job()};
    auto& p = job.record;
    p.BBWidth = 12;
    p.BBOffset = 6;
    p.RegMarksList = 1;
    p.RegMarks = 1;
    p.RunningLinesOn = 1;
    p.RunningLinesOffset = 0;
    p.ShadowOn = 1;
    p.ShadowOffset = 0;
    EXPECT_EQ(place(job), kHostNoErr);
    const auto made = host.objects();
    // Lines half a bar width outside the box; targets centred in the bar.
    expect_line(*made[0], {kDieLeft - 6, kDieTop}, {kDieLeft - 6, kDieBottom});
    expect_line(*made[3], {kDieRight + 6, kDieTop}, {kDieRight + 6, kDieBottom});
    const auto centres = target_centres(made);
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_NEAR(centres[0].h, kDieLeft - 6 - 6, 1e-4);
    EXPECT_NEAR(centres[1].h, kDieRight + 6 + 6, 1e-4);
}

// CMPosition 2 makes four ticks per row and four per column, 8 + 12 here. CMOffset is the space
// before a tick and CMWidth its length: with the grid's corner at (320, 210), the last tick runs
// from v 212 to 219.
TEST(PlaceMarks, CutMarksGetTheGridAndTheRecordsTickSettings)
{
    MarksHost host;
    JobHandle job{quiet_job()};
    auto& p = job.record;
    p.CMPosition = 2;
    p.AroundQuantity = 2;
    p.AcrossQuantity = 3;
    p.AcrossGap = 10;
    p.AroundGap = 5;
    p.CMWidth = 7;
    p.CMWeight = 0.4f;
    p.CMOffset = 2;
    EXPECT_EQ(place(job), kHostNoErr);
    const auto made = host.objects();
    ASSERT_EQ(made.size(), 4u * 2 + 4u * 3);
    // The last tick stands above the right edge of the rightmost copy.
    const HostReal right = kDieRight + 2 * (D + 5), top = kDieTop + H + 10;
    expect_line(*made.back(), {right, top + 2}, {right, top + 2 + 7});
    EXPECT_EQ(made.back()->style->stroke.width, 0.4f);
}

// One failed color fetch costs both bars, unlike in the horizontal layout, where each bar has its
// own. The failed second cut mark ends its family but leaves the first standing, the lone leading
// "ruled". Only one alert results from the two faults, and the later families are complete.
TEST(PlaceMarks, AFailingFamilyDoesNotStopTheNext)
{
    MarksHost host;
    JobHandle job{quiet_job()};
    auto& p = job.record;
    p.BearerBarsOn = 1;
    p.CMPosition = 1;
    p.RunningLinesOn = 1;
    p.RegMarksList = 1;
    p.RegMarks = 1;
    host.host.faults.fail("SwatchList.GetSwatchColor", 1, kHostCantErr); // the bars' fetch
    host.host.faults.fail("ShapeConstruction.NewRect", 2, kHostCantErr); // the second cut mark
    EXPECT_EQ(place(job), kHostNoErr);
    EXPECT_EQ(host.host.alerts, std::vector<std::string>{kRegistrationMessage});
    const std::vector<std::string> expected = {"ruled", "line",  "line",  "square", "circle",
                                               "ruled", "ruled", "square", "circle", "ruled", "ruled"};
    EXPECT_EQ(kinds(host.objects()), expected);
}

// Both forms of null are covered: a handle whose block pointer is null, and a null handle. Either
// one counts as nothing to do, not as an error.
TEST(PlaceMarks, ANullRecordPlacesNothing)
{
    MarksHost host;
    StepParams* none = nullptr;
    EXPECT_EQ(place_marks(reinterpret_cast<HostHandle>(&none), 0, 1, 1, 0, 1, 1), kHostNoErr);
    EXPECT_EQ(place_marks(nullptr, 0, 1, 1, 0, 1, 1), kHostNoErr);
    EXPECT_TRUE(host.objects().empty());
}

} // namespace
