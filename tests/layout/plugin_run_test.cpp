// A whole run through PluginMain of the loaded plug-in with every mark on:
// what lands on the document, the distortion over all of it, and host calls
// that grow with the grid no faster than the copies do.
#include <algorithm>
#include <cstring>
#include <map>

#include "simhost/fixtures.h"
#include "tests/layout/layout_fixture.h"
#include "tests/support/plugin_host.h"

namespace fx = simhost::fixtures;
using layout_testing::kind_of;
using testing_support::PluginHost;

namespace {

// The label's die runs from (100, 200) to (300, 300).
constexpr HostReal kDieBottom = 200;

StepParams every_mark(int32_t bars, int32_t rows, int32_t columns)
{
    StepParams p = layout_testing::quiet_job();
    p.AroundQuantity = rows;
    p.AcrossQuantity = columns;
    p.AcrossGap = 10;
    p.AroundGap = 10;
    p.BearerBarsOn = bars;
    p.BBOffset = 4;
    p.BBHeight = 6;
    p.CMPosition = 2;
    p.CMOffset = 3;
    p.RunningLinesOn = 1;
    p.RunningLinesOffset = 2;
    p.RunningLinesExtend = 5;
    p.ShadowOn = 1;
    p.ShadowOffset = 2;
    p.ShadowExtend = 5;
    p.RegMarksList = 1;
    p.RegMarksAlign = 2;
    std::strcpy(p.Label, "JOB 42");
    p.LabelSide = 3;
    p.LabelOffset = 10.7f;
    p.ColorsList = 1;
    p.ColorsOffset = 6;
    p.DistortionAmt = 98;
    return p;
}

struct PluginJob {
    PluginHost p;
    simhost::Filter* filter = nullptr;
    HostHandle parameters = nullptr;

    explicit PluginJob(const StepParams& record)
    {
        filter = &p.start();
        fx::add_label(p.host.document());
        // Swatches of its own, for the colors list to name.
        fx::add_spot_color(p.host.document(), "Reflex Blue", {1, 0.7f, 0, 0.1f});
        fx::add_swatch(p.host.document(), "Warm Red", fx::cmyk(0, 0.8f, 0.9f, 0));
        EXPECT_EQ(p.host.memory.new_handle(sizeof(StepParams), &parameters), kHostNoErr);
        std::memcpy(*parameters, &record, sizeof record);
        filter->parameters = parameters;
        p.host.journal.clear();
        EXPECT_EQ(p.host.go(*filter), kHostNoErr);
    }
    simhost::Document& document() { return p.host.document(); }
    const StepParams& record() const { return *static_cast<const StepParams*>(*parameters); }
    // How many of each kind of mark the run left, the label's copies aside.
    // The text object that says characters, or null.
    simhost::Art* text_saying(const std::string& characters)
    {
        for (simhost::Art* art : fx::top_level(document()))
            if (art->type == kHostTextArt && layout_testing::text_of(*art) == characters) return art;
        return nullptr;
    }
    std::map<std::string, int> marks(std::size_t label_objects)
    {
        std::map<std::string, int> found;
        const auto top = fx::top_level(document());
        for (std::size_t i = label_objects; i < top.size(); ++i) ++found[kind_of(*top[i])];
        return found;
    }
};

struct LayoutCase {
    const char* name;
    int32_t bars;
    std::map<std::string, int> marks;
};
// 2 × 2 copies of a five-object label, so the marks begin at the 21st object.
const LayoutCase kLayouts[] = {
    {"block", 1, {{"bar", 2}, {"ruled", 16 + 4}, {"shadow", 2}, {"line", 2}, {"square", 2}, {"circle", 2}, {"text", 2}}},
    {"tractor", 2, {{"group", 4}, {"ruled", 16 + 4}, {"shadow", 2}, {"line", 2}, {"square", 2}, {"circle", 2}, {"text", 2}}},
    {"horizontal",
     3,
     {{"bar", 2}, {"ruled", 16}, {"shadow", 2}, {"line", 2 + 4}, {"square", 2}, {"circle", 2}, {"text", 2}}},
};

TEST(PluginRun, EveryFamilyLandsOnTheDocument)
{
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        PluginJob run(every_mark(c.bars, 2, 2));
        EXPECT_TRUE(run.p.host.alerts.empty()) << run.p.host.alerts.front();
        EXPECT_EQ(run.marks(4 * 5), c.marks);
        EXPECT_EQ(run.record().RegMarks, 1) << "one gap between the two rows or columns";
        // The job text below the box, its anchor 200 - 10.7 cut to 189.
        const simhost::Art* job = run.text_saying("JOB 42");
        ASSERT_NE(job, nullptr);
        const HostRect box = fx::bounds(*job);
        EXPECT_NEAR(box.left, 100, 1e-3);
        EXPECT_NEAR(box.top, 189, 1e-3);
        EXPECT_EQ(run.p.host.suites.outstanding(), 0);
    }
}

// Every anchor of the distorted run is the undistorted one scaled in v about
// the die's bottom edge.
TEST(PluginRun, TheDistortionScalesCopiesAndMarksAlikeAboutTheDiesBottom)
{
    StepParams plain = every_mark(1, 2, 2);
    StepParams distorted = plain;
    distorted.DistortionOn = 1;
    PluginJob a(plain), b(distorted);
    const auto before = testing_support::all_paths(a.document());
    const auto after = testing_support::all_paths(b.document());
    ASSERT_EQ(before.size(), after.size());
    ASSERT_GT(before.size(), 40u);
    for (std::size_t i = 0; i < before.size(); ++i) {
        ASSERT_EQ(before[i]->segments.size(), after[i]->segments.size()) << i;
        for (std::size_t k = 0; k < before[i]->segments.size(); ++k) {
            const HostPoint p = before[i]->segments[k].p, q = after[i]->segments[k].p;
            EXPECT_NEAR(q.h, p.h, 1e-2) << i;
            EXPECT_NEAR(q.v, kDieBottom + (p.v - kDieBottom) * 0.98f, 1e-2) << i;
        }
    }
}

// The host calls of a whole run, for a square grid of side n.
std::size_t calls_for(int32_t n)
{
    StepParams record = every_mark(1, n, n);
    record.DistortionOn = 1;
    PluginJob run(record);
    EXPECT_TRUE(run.p.host.alerts.empty());
    return run.p.host.journal.entries().size();
}

TEST(PluginRun, HostCallsGrowNoFasterThanTheCopies)
{
    const double c2 = static_cast<double>(calls_for(2)), c4 = static_cast<double>(calls_for(4)),
                 c8 = static_cast<double>(calls_for(8));
    // Calls per added copy: from 4 to 16 copies, and from 16 to 64.
    const double small = (c4 - c2) / 12, large = (c8 - c4) / 48;
    EXPECT_GT(small, 0);
    EXPECT_LE(large, small * 1.05) << c2 << " " << c4 << " " << c8;
}

} // namespace
