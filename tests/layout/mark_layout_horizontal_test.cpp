// place_marks_horizontal: bars, lines and targets above and below the grid.
#include "engine/mark_layout.h"
#include "tests/layout/layout_fixture.h"

using layout_testing::JobHandle;
using layout_testing::kinds;
using layout_testing::quiet_job;
using layout_testing::target_centres;
using marks_testing::expect_line;
using marks_testing::MarksHost;
using simhost::Art;

namespace {

// A die from (0, 0) to (100, 100).
constexpr HostReal kDieLeft = 0, kDieTop = 100, kDieRight = 100, kDieBottom = 0, H = 100, D = 100;

// Tests of lines or targets alone set BearerBarsOn back to 0. They call place_marks_horizontal
// directly, and it still places the other families without bars.
StepParams horizontal_job()
{
    StepParams p = quiet_job();
    p.BearerBarsOn = 3;
    return p;
}

// The handle leads to job.record itself, so a value the layout writes back, such as the RegMarks
// count, can be read there after the call.
HostErr place(JobHandle& job)
{
    return place_marks_horizontal(job.handle(), kDieLeft, kDieTop, kDieRight, kDieBottom, H, D);
}

// Three 100-wide columns with gaps of 10 end at 100 + 2 * 110 = 320. BBHeight is the overrun at
// each end, so both bars run from h -15 to 335. The upper bar, v 104 to 113, is made before the
// lower one, v -4 to -13.
TEST(PlaceMarksHorizontal, BarsRunAboveAndBelowTheGridPastItsEnds)
{
    MarksHost host;
    JobHandle job{horizontal_job()};
    auto& p = job.record;
    p.AcrossQuantity = 3;
    p.AroundGap = 10; // R = 320
    p.BBWidth = 9;
    p.BBOffset = 4;
    p.BBHeight = 15;
    EXPECT_EQ(place(job), kHostNoErr);
    const auto made = host.objects();
    ASSERT_EQ(kinds(made), (std::vector<std::string>{"bar", "bar"}));
    marks_testing::expect_box(testing_support::outline_box(*made[0]), -15, 100 + 4 + 9, 320 + 15, 100 + 4);
    marks_testing::expect_box(testing_support::outline_box(*made[1]), -15, -4, 320 + 15, -4 - 9);
}

// The expected v is the die's edge moved outward by bar_offset / 2 + line_offset: 20 and 3 give
// 13, so the lines stand at 113 and -13.
struct LineCase {
    const char* name;
    HostReal bar_width, bar_offset, line_offset, extend;
    HostReal above, below; // v of the lines
};
const LineCase kLineCases[] = {
    {"no offsets: on the edges, whatever the width", 30, 0, 0, 0, kDieTop, kDieBottom},
    {"bar offset 20: 10 outside", 9, 20, 0, 0, kDieTop + 10, kDieBottom - 10},
    {"own offset added", 9, 20, 3, 0, kDieTop + 13, kDieBottom - 13},
    {"extend lengthens running lines only", 9, 0, 0, 12, kDieTop, kDieBottom},
};

// Shadows and running lines get the same offset and extend, so only their length can differ: with
// an extend of 12 the shadows still span h 0 to 100, the running lines -12 to 112.
TEST(PlaceMarksHorizontal, LinesSitHalfTheBarOffsetPlusTheirOwnOutsideTheBox)
{
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        MarksHost host;
        JobHandle job{horizontal_job()};
        auto& p = job.record;
        p.BearerBarsOn = 0; // the lines alone
        p.BBWidth = c.bar_width;
        p.BBOffset = c.bar_offset;
        p.ShadowOn = 1;
        p.ShadowOffset = c.line_offset;
        p.ShadowExtend = c.extend;
        p.RunningLinesOn = 1;
        p.RunningLinesOffset = c.line_offset;
        p.RunningLinesExtend = c.extend;
        EXPECT_EQ(place(job), kHostNoErr);
        const auto made = host.objects();
        ASSERT_EQ(kinds(made), (std::vector<std::string>{"shadow", "shadow", "line", "line"}));
        expect_line(*made[0], {kDieLeft, c.above}, {kDieRight, c.above});
        expect_line(*made[1], {kDieLeft, c.below}, {kDieRight, c.below});
        expect_line(*made[2], {kDieLeft - c.extend, c.above}, {kDieRight + c.extend, c.above});
        expect_line(*made[3], {kDieLeft - c.extend, c.below}, {kDieRight + c.extend, c.below});
        EXPECT_EQ(made[0]->style->stroke.width, p.ShadowWidth);
        EXPECT_EQ(made[2]->style->stroke.width, p.RunningLinesWeight);
    }
}

// In Gaps (align 2) ignores the requested count and takes columns - 1, one mark in the middle of
// each gap: 100 + 10 / 2 = 105, then 110 further on. Off Art (align 0) cuts the width into equal
// parts and centres a mark in each: 210 / 2 = 105 wide, so 52.5 and 157.5.
struct RegCase {
    const char* name;
    int32_t align, columns, reg_marks;
    std::vector<HostReal> positions; // h of each mark, per bar
    int32_t reg_marks_after;
};
// 100-wide copies with a column gap of 10.
const RegCase kRegCases[] = {
    {"In Gaps, 3 columns: 105 and 215", 2, 3, 9, {105, 215}, 2},
    {"In Gaps, 1 column: none", 2, 1, 9, {}, 0},
    {"Off Art, 2 marks over 0..210", 0, 2, 2, {52.5f, 157.5f}, 2},
    {"Off Cut Marks, 1 mark: the middle", 1, 2, 1, {105}, 1},
};

TEST(PlaceMarksHorizontal, CenteredTargetsOnBothBarsCentreLines)
{
    for (const RegCase& c : kRegCases) {
        for (int32_t style : {1, 2}) { // Inset and Offset alike
            SCOPED_TRACE(testing::Message() << c.name << ", style " << style);
            MarksHost host;
            JobHandle job{horizontal_job()};
            auto& p = job.record;
            p.BearerBarsOn = 0;
            p.AcrossQuantity = c.columns;
            p.AroundGap = 10;
            p.RegMarksList = style;
            p.RegMarksAlign = c.align;
            p.RegMarks = c.reg_marks;
            p.BBOffset = 4;
            EXPECT_EQ(place(job), kHostNoErr);
            EXPECT_EQ(p.RegMarks, c.reg_marks_after);
            const auto centres = target_centres(host.objects());
            ASSERT_EQ(centres.size(), 2 * c.positions.size());
            for (std::size_t i = 0; i < c.positions.size(); ++i) {
                EXPECT_NEAR(centres[2 * i].h, c.positions[i], 1e-3);
                EXPECT_NEAR(centres[2 * i].v, kDieBottom - 4 - 4.5f, 1e-4) << "the lower bar first";
                EXPECT_NEAR(centres[2 * i + 1].h, c.positions[i], 1e-3);
                EXPECT_NEAR(centres[2 * i + 1].v, kDieTop + 4 + 4.5f, 1e-4);
            }
        }
    }
}

// The two-point strokes of a target count as "line" here but as "ruled" under place_marks; kind_of
// separates the two by fill_paint.
TEST(PlaceMarksHorizontal, EveryFamilyInItsOrder)
{
    MarksHost host;
    JobHandle job{horizontal_job()};
    auto& p = job.record;
    p.CMPosition = 1;
    p.ShadowOn = 1;
    p.RunningLinesOn = 1;
    p.RegMarksList = 1;
    p.RegMarks = 1;
    EXPECT_EQ(place(job), kHostNoErr);
    const std::vector<std::string> expected = {
        "bar",  "bar",    "ruled",  "ruled", "ruled", "ruled",  "ruled", "ruled", "shadow", "shadow",
        "line", "line",   "square", "circle", "line", "line",   "square", "circle", "line",   "line"};
    EXPECT_EQ(kinds(host.objects()), expected);
    EXPECT_TRUE(host.host.alerts.empty());
}

// Each bar fetches its own swatch color, so the first failure costs the upper bar alone. It shows
// as one alert, while the return value stays kHostNoErr.
TEST(PlaceMarksHorizontal, AFailingBarDoesNotStopTheOther)
{
    MarksHost host;
    JobHandle job{horizontal_job()};
    job.record.BBOffset = 2;
    host.host.faults.fail("SwatchList.GetSwatchColor", 1, kHostCantErr);
    EXPECT_EQ(place(job), kHostNoErr);
    const auto made = host.objects();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_LT(testing_support::outline_box(*made[0]).top, kDieBottom) << "the lower bar stands";
    EXPECT_EQ(host.host.alerts.size(), 1u);
}

} // namespace
