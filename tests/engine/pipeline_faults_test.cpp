// Every host call of a Go made to fail in turn: the messages of the engine,
// innermost first, the code answered, and the document left as it must be
// (unchanged, or the copies made so far).
#include <map>

#include "engine/go_pipeline.h"
#include "tests/engine/engine_test_util.h"

namespace fx = simhost::fixtures;
using testing_support::grid;
using testing_support::InProcess;

namespace {

constexpr HostErr kFault = HOST_FOURCC('F', 'A', 'L', 'T');
constexpr int kObjects = 9; // in the fixture's label

struct Call {
    std::string op;
    int nth; // of this op, from 1
};

enum class Phase { Die, SelectAll, Art, Step };

// One run of a 3 x 2 grid on the fixture's label.
struct GoRun {
    InProcess p;
    HostErr result = 0;
    engine_test::Snapshot before;

    explicit GoRun(const Call* fail)
    {
        fx::add_label(p.host.document());
        before = engine_test::snapshot(p.host.document());
        HostHandle params = p.parameters(grid(3, 2, 10, 5));
        p.host.journal.clear();
        if (fail) p.host.faults.fail(fail->op, fail->nth, kFault);
        result = go_Tessarel(&p.filter_message(params));
    }
    int copies() { return (fx::count_art(p.host.document()) - kObjects) / kObjects; }
};

// The calls of a run that does not fail, with the phase of the pipeline each
// belongs to and, in the step phase, the copy it serves (from 1).
struct Plan {
    Call call;
    Phase phase;
    int copy;
};

std::vector<Plan> plan()
{
    GoRun clean(nullptr);
    EXPECT_EQ(clean.result, kHostNoErr);
    std::vector<Plan> calls;
    std::map<std::string, int> seen;
    Phase phase = Phase::Die;
    int copy = 0;
    for (const auto& e : clean.p.host.journal.entries()) {
        if (e.op.rfind("Basic.", 0) == 0) continue;
        const int nth = ++seen[e.op];
        if (e.op == "ActionManager.PlayActionEvent" && nth == 1) phase = Phase::SelectAll;
        else if (phase == Phase::SelectAll) phase = Phase::Art;
        if (e.op == "ActionManager.NewActionParams") {
            phase = Phase::Step;
            ++copy;
        }
        calls.push_back({{e.op, nth}, phase, copy});
    }
    return calls;
}

TEST(PipelineFaults, EachFailingCallShowsExactlyThePartsMessages)
{
    const std::vector<Plan> calls = plan();
    std::string listed;
    for (const Plan& c : calls) listed += c.call.op + " ";
    // The die: query, type, bounds, dispose; Select All; the art: query,
    // nine types, eight bounds, seven unions, dispose; five copies of eight
    // calls each.
    ASSERT_EQ(calls.size(), 4u + 1u + (1u + 9 + 8 + 7 + 1) + 5u * 8u) << listed;
    for (const Plan& c : calls) {
        SCOPED_TRACE(c.call.op + " #" + std::to_string(c.call.nth));
        GoRun run(&c.call);
        std::vector<std::string> messages;
        HostErr expected = kFault;
        int copies = 0;
        std::size_t leaked = 0; // handles beyond the parameter handle
        const std::string& op = c.call.op;
        if (op == "MdMemory.MdMemoryDisposeHandle") {
            // Not looked at: the run goes on, the selection's handle stays behind.
            expected = kHostNoErr;
            copies = 5;
            leaked = 1;
        } else if (op == "RealMath.RectUnion") {
            // Real Math never fails: the fault has nothing to answer through.
            expected = kHostNoErr;
            copies = 5;
        } else if (c.phase == Phase::Die) {
            messages = {"Problem with go_Tessarel()."};
        } else if (c.phase == Phase::SelectAll) {
            // Not looked at; the label was selected already, so all is stepped.
            expected = kHostNoErr;
            copies = 5;
        } else if (c.phase == Phase::Art) {
            messages = {"Problem with findartbounds()", "Problem with go_Tessarel()."};
        } else if (op == "ActionManager.NewActionParams") {
            messages = {"Exiting on error 1", "Problem with go_Tessarel()."};
            copies = c.copy - 1;
        } else if (op == "ActionManager.DeleteActionParams") {
            messages = {"Exiting on error 3", "Problem with go_Tessarel()."};
            copies = c.copy;
            leaked = 1;
        } else {
            // A failed setting leaves a key out, and the move then fails.
            messages = {"Exiting on error 2", "Problem with go_Tessarel()."};
            copies = c.copy - 1;
            if (op != "ActionManager.PlayActionEvent") expected = kHostBadParameterErr;
        }
        EXPECT_EQ(run.result, expected);
        EXPECT_EQ(run.p.host.alerts, messages);
        EXPECT_EQ(run.copies(), copies);
        EXPECT_EQ(run.p.host.memory.live_handles(), 1 + leaked);
        if (c.phase == Phase::Die && !messages.empty()) {
            EXPECT_TRUE(engine_test::snapshot(run.p.host.document()) == run.before) << "nothing has changed";
            EXPECT_TRUE(engine_test::actions_played(run.p.host).empty());
        }
        if (c.phase == Phase::Art && !messages.empty()) {
            EXPECT_EQ(fx::selected_art(run.p.host.document()).size(), static_cast<std::size_t>(kObjects))
                << "everything is selected, nothing copied";
        }
        if (!messages.empty()) {
            // A copy that failed stops the stepping: no further move is tried.
            int tried = c.phase == Phase::Step ? c.copy : 0;
            if (op == "ActionManager.NewActionParams") --tried; // its block was never filled
            EXPECT_EQ(engine_test::moves(run.p.host).size(), static_cast<std::size_t>(tried));
        }
    }
}

TEST(PipelineFaults, AFailedSelectAllStepsOnlyWhatTheUserSelected)
{
    InProcess p;
    simhost::Document& doc = p.host.document();
    auto label = fx::add_label(doc, {.select = false});
    fx::select(*label.die);
    p.host.faults.fail("ActionManager.PlayActionEvent", 1, kFault);
    EXPECT_EQ(go_Tessarel(&p.filter_message(p.parameters(grid(2, 1)))), kHostNoErr);
    EXPECT_TRUE(p.host.alerts.empty());
    EXPECT_EQ(fx::count_art(doc), kObjects + 1);
}

TEST(PipelineFaults, OutOfMemoryForTheSelectionOfTheArt)
{
    InProcess p;
    fx::add_label(p.host.document());
    HostHandle params = p.parameters(grid(2, 2));
    // Room for the die's selection query, then nothing more.
    p.host.faults.on_call("ActionManager.PlayActionEvent", 1,
                          [&] { p.host.memory.set_budget(p.host.memory.in_use()); });
    EXPECT_EQ(go_Tessarel(&p.filter_message(params)), kHostOutOfMemoryErr);
    EXPECT_EQ(p.host.alerts, (std::vector<std::string>{"Problem with findartbounds()", "Problem with go_Tessarel()."}));
    EXPECT_EQ(fx::count_art(p.host.document()), kObjects);
}

} // namespace
