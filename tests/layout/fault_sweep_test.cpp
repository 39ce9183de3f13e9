// Every host call of a run of both layouts made to fail in turn: the layout
// carries on, answers 0 and shows only its own messages.
#include <map>

#include "engine/mark_layout.h"
#include "tests/layout/layout_fixture.h"

using layout_testing::JobHandle;
using layout_testing::quiet_job;
using marks_testing::MarksHost;

namespace {

// Runs a layout once without faults to list its host calls from the journal, then runs it again
// for each of them with just that call failing. The job switches on marks of every family so that
// the list reaches into each one's code. The bars value also picks the layout: 3 goes to the
// horizontal one, 1 and 2 to the ordinary one.
StepParams every_mark(int32_t bars)
{
    StepParams p = quiet_job();
    p.AroundQuantity = 2;
    p.AcrossQuantity = 2;
    p.AcrossGap = 5;
    p.AroundGap = 5;
    p.BearerBarsOn = bars;
    p.CMPosition = 2;
    p.RunningLinesOn = 1;
    p.ShadowOn = 1;
    p.RegMarksList = 1;
    p.RegMarksAlign = 2;
    p.RegMarks = 1;
    return p;
}

HostErr run(JobHandle& job)
{
    // A short die keeps the tractor's chevrons few.
    return job.record.BearerBarsOn == 3 ? place_marks_horizontal(job.handle(), 0, 20, 40, 0, 20, 40)
                                        : place_marks(job.handle(), 0, 20, 40, 0, 20, 40);
}

TEST(FaultSweep, EveryCallOfEveryLayoutFailsInTurn)
{
    for (int32_t bars : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "bars " << bars);
        std::vector<std::string> ops;
        {
            MarksHost clean;
            JobHandle job{every_mark(bars)};
            ASSERT_EQ(run(job), kHostNoErr);
            for (const auto& e : clean.host.journal.entries()) ops.push_back(e.op);
            ASSERT_TRUE(clean.host.alerts.empty());
        }
        std::map<std::string, int> seen;
        for (const std::string& op : ops) {
            // Faults are set by name and occurrence, so a list A, B, A is swept as A 1, B 1, A 2.
            const int nth = ++seen[op];
            SCOPED_TRACE(testing::Message() << op << " #" << nth);
            MarksHost host;
            host.host.faults.fail(op, nth, kHostCantErr);
            // The record is built anew for each run because a layout can write the registration
            // mark count back into it.
            JobHandle job{every_mark(bars)};
            EXPECT_EQ(run(job), kHostNoErr);
            for (const std::string& alert : host.host.alerts)
                EXPECT_TRUE(alert == marks_testing::kRegistrationMessage ||
                            alert == marks_testing::kDrawObjectMessage || alert.starts_with("Problem with "))
                    << alert;
        }
    }
}

} // namespace
