// step_copy, called directly.
#include <regex>

#include "engine/step_copy.h"
#include "tests/engine/engine_test_util.h"

namespace fx = simhost::fixtures;
using simhost::Art;
using testing_support::InProcess;

namespace {

// Runs step_copy against an in-process host whose document holds one selected rectangle, then
// checks what the host recorded or what became of the art. The first test compares the host's
// journal of calls. The next three read bounds, selection and art count after a move. The
// parameterised test makes one host call fail at a time and checks the alert, the result, the
// copies and the handles still live. The rectangle has to be selected before the call, because the
// move acts on the selection.
TEST(StepCopy, FillsTheBlockInOrderAndPlaysMoveWithoutItsDialog)
{
    InProcess p;
    fx::select(fx::add_rect(p.host.document(), {0, 10, 10, 0}));
    EXPECT_EQ(step_copy(12.5f, -3, 1), kHostNoErr);
    // Every call names the same block; its address is not the point.
    const std::regex address("@0x[0-9a-f]+");
    std::vector<std::string> calls;
    // A call without arguments still gets the separating space, which is why the expected
    // NewActionParams entry ends in one.
    for (const auto& e : p.host.journal.entries())
        calls.push_back(e.op + " " + std::regex_replace(e.args, address, "@block"));
    // The whole list is compared, so an extra, missing or reordered call fails too. The block has
    // to be filled before it is played and deleted only after.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "ActionManager.NewActionParams ", "ActionManager.SetActionReal @block, \"hozn\", 12.5",
                         "ActionManager.SetActionReal @block, \"vtcl\", -3",
                         "ActionManager.SetActionBoolean @block, \"copy\", 1",
                         "ActionManager.SetActionBoolean @block, \"objt\", 1",
                         "ActionManager.SetActionBoolean @block, \"patn\", 0",
                         "ActionManager.PlayActionEvent \"adobe_move\", 3, @block",
                         "ActionManager.DeleteActionParams @block"}));
    EXPECT_EQ(p.host.memory.live_handles(), 0u);
}

TEST(StepCopy, AZeroMovePutsACopyOnTopAndSelectsIt)
{
    InProcess p;
    Art& original = fx::select(fx::add_rect(p.host.document(), {0, 10, 10, 0}));
    EXPECT_EQ(step_copy(0, 0, 1), kHostNoErr);
    // Stops the test here if no copy was made, since the next line dereferences the pointer.
    ASSERT_NE(original.next, nullptr);
    Art& copy = *original.next;
    const HostRect r = fx::bounds(copy);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 10);
    // Exactly one object may be selected: the copy has taken the selection over from the original.
    EXPECT_EQ(fx::selected_art(p.host.document()), std::vector<Art*>{&copy});
}

TEST(StepCopy, ANegativeDistanceMovesLeftAndDown)
{
    InProcess p;
    Art& original = fx::select(fx::add_rect(p.host.document(), {0, 10, 10, 0}));
    EXPECT_EQ(step_copy(-30, -5, 1), kHostNoErr);
    const HostRect r = fx::bounds(*original.next);
    // The vertical axis points up: from left 0 and bottom 0, a step of (-30, -5) gives left -30
    // and bottom -5.
    EXPECT_EQ(r.left, -30);
    EXPECT_EQ(r.bottom, -5);
}

TEST(StepCopy, WithoutCopyTheSelectionItselfMoves)
{
    InProcess p;
    Art& original = fx::select(fx::add_rect(p.host.document(), {0, 10, 10, 0}));
    EXPECT_EQ(step_copy(4, 6, 0), kHostNoErr);
    // The count stays at one, so the bounds below belong to the original moved in place.
    EXPECT_EQ(fx::count_art(p.host.document()), 1);
    EXPECT_EQ(fx::bounds(original).left, 4);
    EXPECT_EQ(fx::bounds(original).bottom, 6);
}

// One row for each host call that is made to fail. A null message stands for a step that is
// expected to succeed without an alert.
struct Failure {
    const char* op;
    const char* message;
    int copies;        // made despite the failure
    size_t live_handles; // blocks left behind
};

class StepCopyFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(StepCopyFailure, ShowsItsMessageAndAnswersTheCode)
{
    const Failure f = GetParam();
    InProcess p;
    fx::select(fx::add_rect(p.host.document(), {0, 10, 10, 0}));
    // The fault is set once the rectangle is in place and before the step runs, so the setup is
    // not affected by it.
    p.host.faults.fail(f.op, 1, kHostOutOfMemoryErr);
    const HostErr result = step_copy(10, 0, 1);
    if (f.message) {
        EXPECT_NE(result, kHostNoErr);
        EXPECT_EQ(p.host.alerts, std::vector<std::string>{f.message});
    } else {
        EXPECT_EQ(result, kHostNoErr);
        EXPECT_TRUE(p.host.alerts.empty());
    }
    // The original always counts as one: a failed delete leaves 1 + 1 = 2 objects, the other
    // failures leave 1.
    EXPECT_EQ(fx::count_art(p.host.document()), 1 + f.copies);
    EXPECT_EQ(p.host.memory.live_handles(), f.live_handles);
}

// The number in the message tells the stage: 1 for making the block, 2 for filling or playing it,
// 3 for deleting it.
INSTANTIATE_TEST_SUITE_P(
    EachHostCall, StepCopyFailure,
    ::testing::Values(Failure{"ActionManager.NewActionParams", "Exiting on error 1", 0, 0},
                      // A setting that fails leaves its key out: the move answers a bad parameter.
                      Failure{"ActionManager.SetActionReal", "Exiting on error 2", 0, 0},
                      Failure{"ActionManager.SetActionBoolean", "Exiting on error 2", 0, 0},
                      Failure{"ActionManager.PlayActionEvent", "Exiting on error 2", 0, 0},
                      // The copy is made; the block the host could not delete stays.
                      Failure{"ActionManager.DeleteActionParams", "Exiting on error 3", 1, 1}));

} // namespace
