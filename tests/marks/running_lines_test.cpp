// Running lines and shadows along the sides of the layout.
#include "marks/running_lines.h"
#include "tests/marks/marks_fixture.h"

using marks_testing::expect_line;
using marks_testing::kRegistrationMessage;
using marks_testing::MarksHost;
using simhost::Art;
using testing_support::same_color;
using testing_support::white;

namespace {

// The box from h 0 to 300 and v 0 to 200; bars 10 wide.
constexpr HostReal kTop = 200, kLeft = 0, kBottom = 0, kRight = 300, W = 10;

// One pair of side lines. A positive extend moves both ends outward past the box and a negative
// one pulls them in; offset is measured outward from the middle of the bar, not from the box edge.
struct Lines {
    HostReal extend, offset, weight;
    bool on;
};
struct SidesCase {
    const char* name;
    Lines running, shadow;
};
// The weights differ within each row, and where both pairs are on, either the offsets or the
// extends differ too, so lines drawn with the other pair's values fail.
const SidesCase kSides[] = {
    {"both off", {5, 2, 1, false}, {5, 2, 3, false}},
    {"shadows only", {5, 2, 1, false}, {6, 1, 3, true}},
    {"running lines only", {5, 2, 1, true}, {6, 1, 3, false}},
    {"both, extend 0", {0, 2, 1, true}, {0, 4, 3, true}},
    {"negative extend shortens", {-20, 0, 0.5f, true}, {-10, 0, 2, true}},
};

void draw(const SidesCase& c)
{
    // The running values are passed as extend, offset, switch, weight, but the shadow values in
    // reverse: switch, weight, offset, extend. Numbers and bools convert silently, so a mix-up
    // here would still compile.
    draw_running_lines_and_shadows(c.running.extend, kTop, kLeft, kBottom, kRight, W, c.running.offset, c.running.on,
                                   c.running.weight, c.shadow.on, c.shadow.weight, c.shadow.offset, c.shadow.extend);
}

void expect_side_lines(const std::vector<Art*>& pair, const Lines& lines, const HostColor& color)
{
    ASSERT_EQ(pair.size(), 2u);
    // With extend 5 the line runs from 205 down to -5; with -20 it runs from 180 to 20.
    const HostReal upper = kTop + lines.extend, lower = kBottom - lines.extend;
    // Left comes before right, and the pair must arrive in that order. With offset 2 the lines
    // stand at -7 and 307.
    const HostReal hs[2] = {kLeft - W / 2 - lines.offset, kRight + W / 2 + lines.offset};
    for (int i = 0; i < 2; ++i) {
        const Art& line = *pair[i];
        expect_line(line, {hs[i], upper}, {hs[i], lower});
        // Segment 0 has to be the upper end, so a line drawn from the bottom up fails here.
        EXPECT_NEAR(line.segments[0].p.v, upper, 1e-4) << "from the upper end down";
        EXPECT_TRUE(line.style->fill_paint);
        EXPECT_TRUE(line.style->stroke_paint);
        EXPECT_TRUE(same_color(line.style->fill.color, color));
        EXPECT_TRUE(same_color(line.style->stroke.color, color));
        // An exact comparison works because every weight in the table, 0.5 included, has an exact
        // binary value.
        EXPECT_EQ(line.style->stroke.width, lines.weight);
    }
}

TEST(RunningLines, SideLinesAreDrawnWhereSwitchedOnShadowsFirst)
{
    for (const SidesCase& c : kSides) {
        SCOPED_TRACE(c.name);
        // A new host for each row, so that the objects counted below come from this row alone.
        MarksHost host;
        draw(c);
        const auto made = host.objects();
        const std::size_t shadows = c.shadow.on ? 2 : 0, running = c.running.on ? 2 : 0;
        ASSERT_EQ(made.size(), shadows + running);
        if (shadows)
            expect_side_lines({made[0], made[1]}, c.shadow, white());
        // The running pair starts at index 2 behind the shadows, or at 0 when there are none.
        if (running)
            expect_side_lines({made[shadows], made[shadows + 1]}, c.running, host.registration());
    }
}

TEST(RunningLines, ARunningLineWithItsShadowsOffsetLiesOnTopOfIt)
{
    MarksHost host;
    draw_running_lines_and_shadows(5, kTop, kLeft, kBottom, kRight, W, 3, true, 1, true, 4, 3, 5);
    const auto made = host.objects();
    ASSERT_EQ(made.size(), 4u);
    for (int i = 0; i < 2; ++i) {
        // Objects 0 and 1 are the shadows, 2 and 3 the running lines, so i and i + 2 share a side.
        EXPECT_EQ(testing_support::outline_box(*made[i]).left, testing_support::outline_box(*made[i + 2]).left);
        EXPECT_TRUE(same_color(made[i]->style->stroke.color, white()));
        EXPECT_TRUE(same_color(made[i + 2]->style->stroke.color, host.registration()));
    }
}

TEST(RunningLines, SingleLinesRunFromStartToEnd)
{
    MarksHost host;
    draw_shadow_line(-5, 215, 305, 215, 6);
    draw_running_line(-8, -15, 308, -15, 0.5f);
    const auto made = host.objects();
    ASSERT_EQ(made.size(), 2u);
    expect_line(*made[0], {-5, 215}, {305, 215});
    EXPECT_TRUE(same_color(made[0]->style->fill.color, white()));
    EXPECT_EQ(made[0]->style->stroke.width, 6);
    expect_line(*made[1], {-8, -15}, {308, -15});
    EXPECT_TRUE(same_color(made[1]->style->stroke.color, host.registration()));
}

TEST(RunningLines, UnreadableRegistrationReportsEveryLineWhiteOrNot)
{
    MarksHost host;
    host.make_registration_unreadable();
    // Both pairs are switched on, hence four messages: the white shadows fail too, although their
    // colour is not the registration colour.
    draw_running_lines_and_shadows(5, kTop, kLeft, kBottom, kRight, W, 3, true, 1, true, 4, 3, 5);
    EXPECT_TRUE(host.paths().empty());
    EXPECT_EQ(host.host.alerts, std::vector<std::string>(4, kRegistrationMessage));
}

} // namespace
