// The Go pipeline, called directly with a simulated host behind it.
#include "colortext/color_table.h"
#include "engine/go_pipeline.h"
#include "tests/engine/engine_test_util.h"

namespace fx = simhost::fixtures;
using engine_test::Move;
using engine_test::moves;
using simhost::Art;
using testing_support::grid;
using testing_support::InProcess;

namespace {

// Puts the record behind a parameter handle, wraps it in a filter message and runs the pipeline on
// it. The handle stays alive after the run, so tests that count live handles expect one.
HostErr go(InProcess& p, const StepParams& record) { return go_Tessarel(&p.filter_message(p.parameters(record))); }

TEST(GoPipeline, OneByOneMakesNoCopy)
{
    InProcess p;
    fx::add_label(p.host.document());
    const int before = fx::count_art(p.host.document());
    EXPECT_EQ(go(p, grid(1, 1)), kHostNoErr);
    EXPECT_TRUE(moves(p.host).empty());
    // Select All is played even when there is nothing to copy, since it comes before the stepping.
    // The inner quotes are part of the name as the journal records it.
    EXPECT_EQ(engine_test::actions_played(p.host), std::vector<std::string>{"\"adobe_selectAll\""});
    EXPECT_EQ(fx::count_art(p.host.document()), before);
    EXPECT_TRUE(p.host.alerts.empty());
}

TEST(GoPipeline, ThreeColumnsTwoRowsMakeFiveCopiesInOrder)
{
    InProcess p;
    auto label = fx::add_label(p.host.document()); // die 200 x 100 at (100, 200)
    // The third argument of grid widens the horizontal step, the fourth the vertical one.
    const float around_gap = 10, across_gap = 5;
    EXPECT_EQ(go(p, grid(3, 2, around_gap, across_gap)), kHostNoErr);
    EXPECT_TRUE(p.host.alerts.empty());

    const float W = 200 + around_gap, H = 100 + across_gap;
    // Moves are relative to the copy before. After the third column the next one goes back two
    // steps and up one row: (-420, 105).
    EXPECT_EQ(moves(p.host), (std::vector<Move>{{W, 0}, {W, 0}, {-2 * W, H}, {W, 0}, {W, 0}}));

    // Every copy is made of the one before, each directly above it, so the
    // dies stack in the order the copies were made: (1,0), (2,0), (0,1),
    // (1,1), (2,1) after the original at (0,0).
    const auto dies = engine_test::rects_of_size(p.host.document(), 200, 100);
    ASSERT_EQ(dies.size(), 6u);
    const int order[6][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    for (int k = 0; k < 6; ++k) {
        // For the last die, k = 5, this gives left 100 + 2 * 210 = 520 and bottom 200 + 105 = 305.
        EXPECT_EQ(dies[k].left, 100 + order[k][0] * W) << k;
        EXPECT_EQ(dies[k].bottom, 200 + order[k][1] * H) << k;
    }
    // The integer division drops any remainder, so the two sides agree only when the number of
    // objects is a multiple of six.
    EXPECT_EQ(fx::count_art(p.host.document()), 6 * static_cast<int>(fx::all_art(p.host.document()).size() / 6));
    EXPECT_EQ(fx::count_art(p.host.document(), kHostCompoundPathArt), 6);
    EXPECT_EQ(fx::count_art(p.host.document(), kHostGroupArt), 6);
    // The last copies are left selected, and only they.
    EXPECT_EQ(fx::selected_art(p.host.document()).size(), 9u);
    (void)label;
}

TEST(GoPipeline, ZeroOrNegativeQuantitiesMakeNoCopies)
{
    // One quantity below 1 is enough to prevent copies, whatever the other is. The pairs put it on
    // either side and on both, and each run answers success, not an error.
    for (auto [across, around] : {std::pair{0, 3}, {3, 0}, {-1, 2}, {2, -5}, {0, 0}, {-3, -3}}) {
        SCOPED_TRACE(std::to_string(across) + " x " + std::to_string(around));
        InProcess p;
        fx::add_label(p.host.document());
        const int before = fx::count_art(p.host.document());
        EXPECT_EQ(go(p, grid(across, around, 10, 10)), kHostNoErr);
        EXPECT_TRUE(moves(p.host).empty());
        EXPECT_EQ(fx::count_art(p.host.document()), before);
        EXPECT_TRUE(p.host.alerts.empty());
    }
}

TEST(GoPipeline, OneRowOfColumnsAndOneColumnOfRows)
{
    InProcess p;
    fx::add_label(p.host.document());
    EXPECT_EQ(go(p, grid(4, 1, 2, 0)), kHostNoErr);
    // Four columns need three moves of 200 + 2, and a single row has no move back to the left.
    EXPECT_EQ(moves(p.host), (std::vector<Move>{{202, 0}, {202, 0}, {202, 0}}));

    InProcess q;
    fx::add_label(q.host.document());
    EXPECT_EQ(go(q, grid(1, 3, 0, 7)), kHostNoErr);
    // With one column there is nothing to go back over, so the horizontal part stays 0 and each
    // move is 100 + 7 upwards.
    EXPECT_EQ(moves(q.host), (std::vector<Move>{{0, 107}, {0, 107}}));
}

TEST(GoPipeline, CopiesAreSpacedByTheDieNotTheArt)
{
    InProcess p;
    simhost::Document& doc = p.host.document();
    auto label = fx::add_label(doc);
    // Art reaching 50 points past the die on the left and 30 above it.
    fx::add_rect(doc, {50, 330, 150, 250});
    // The extra rectangle is not selected by the test; Select All brings it in. It widens the art
    // to at least 250 by 130, yet the moves below remain the die's 200 and 100.
    EXPECT_EQ(go(p, grid(2, 2)), kHostNoErr);
    EXPECT_EQ(moves(p.host), (std::vector<Move>{{200, 0}, {-200, 100}, {200, 0}}));
    // Every copy keeps the art's place relative to its die.
    const auto dies = engine_test::rects_of_size(doc, 200, 100);
    ASSERT_EQ(dies.size(), 4u);
    // The last copy is one step right and one up from the original: the die goes from (100, 200)
    // to (300, 300), the wide rectangle from (50, 250) to (250, 350).
    EXPECT_EQ(dies[3].left, 300);
    EXPECT_EQ(dies[3].bottom, 300);
    const auto wide = engine_test::rects_of_size(doc, 100, 80);
    ASSERT_EQ(wide.size(), 4u);
    EXPECT_EQ(wide[3].left, 250);
    EXPECT_EQ(wide[3].bottom, 350);
    (void)label;
}

TEST(GoPipeline, EverythingSelectAllSelectsIsSteppedLockedAndHiddenArtIsNot)
{
    InProcess p;
    simhost::Document& doc = p.host.document();
    auto label = fx::add_label(doc, {.select = false});
    // The die has to be selected before the run, because it is looked for before Select All is
    // played. The rest of the label joins the selection only afterwards.
    fx::select(*label.die); // the user selects only the die
    Art& locked = fx::lock(fx::add_rect(doc, {110, 290, 120, 280}));
    Art& hidden = fx::hide(fx::add_rect(doc, {110, 290, 120, 280}));
    Art& on_locked_layer = fx::add_rect_on_locked_layer(doc, {110, 290, 120, 280});
    const int before = fx::count_art(doc);
    // A 2 by 1 grid makes a single copy, so the growth in objects is exactly what was stepped.
    EXPECT_EQ(go(p, grid(2, 1)), kHostNoErr);
    // The die and the four pieces of label art (nine objects) are copied once.
    EXPECT_EQ(fx::count_art(doc), before + 9);
    EXPECT_EQ(engine_test::rects_of_size(doc, 10, 10).size(), 3u) << "none of the three is copied";
    // Select All must leave these three unselected, since what it selects is what gets copied.
    for (Art* kept : {&locked, &hidden, &on_locked_layer}) EXPECT_FALSE(kept->attributes & kHostArtSelected);
}

TEST(GoPipeline, AGroupWithALockedMemberIsSteppedWithoutIt)
{
    InProcess p;
    simhost::Document& doc = p.host.document();
    auto label = fx::add_label(doc);
    // One locked member keeps the group from being selected as a whole. Its other members are
    // still stepped, but their copies arrive without a group around them.
    fx::lock(*label.group->last_child);
    EXPECT_EQ(go(p, grid(3, 1)), kHostNoErr);
    EXPECT_EQ(fx::count_art(doc, kHostGroupArt), 1) << "the group itself is not selected";
    int locked = 0;
    for (Art* art : fx::all_art(doc)) locked += (art->attributes & kHostArtLocked) != 0;
    // Two copies were made, so a locked member that had been stepped along would raise this count
    // to three.
    EXPECT_EQ(locked, 1);
}

TEST(GoPipeline, IncludeDieSwitchesOnlyTheDiesBoundsOption)
{
    for (int32_t include : {0, 1}) {
        SCOPED_TRACE(include);
        InProcess p;
        fx::add_label(p.host.document(), {.die_stroke = 4});
        StepParams record = grid(2, 2);
        record.IncludeDie = include;
        EXPECT_EQ(go(p, record), kHostNoErr);
        std::vector<std::string> options;
        for (const auto& e : p.host.journal.entries())
            if (e.op == "Art.GetArtTransformBounds") options.push_back(e.args.substr(e.args.rfind(", ") + 2));
        // The journal holds the calls in order: index 0 is the die's measurement, the others
        // belong to findartbounds, which asks for the same option whatever IncludeDie says.
        ASSERT_EQ(options.size(), 9u) << "the die, then the eight objects of the art that are not groups";
        EXPECT_EQ(options[0], include ? "4" : "2");
        for (std::size_t i = 1; i < options.size(); ++i) EXPECT_EQ(options[i], "4");
        // The die's stroke of 4 adds 4 to its size when it is measured.
        const float W = include ? 204 : 200, H = include ? 104 : 100;
        EXPECT_EQ(moves(p.host), (std::vector<Move>{{W, 0}, {-W, H}, {W, 0}}));
    }
}

TEST(GoPipeline, TheDieMaySitInsideASelectedGroup)
{
    InProcess p;
    simhost::Document& doc = p.host.document();
    Art& group = fx::add_group(doc);
    fx::add_rect(doc, {0, 50, 80, 0}, fx::stroked(1), &group); // the die
    fx::add_rect(doc, {10, 40, 70, 10}, fx::filled(), &group);
    // Only the group is selected by the test. The search passes over it and takes its first member
    // as the die, so the step is 80 + 5 = 85.
    fx::select(group);
    EXPECT_EQ(go(p, grid(2, 1, 5, 0)), kHostNoErr);
    EXPECT_EQ(moves(p.host), (std::vector<Move>{{85, 0}}));
    EXPECT_EQ(fx::count_art(doc, kHostGroupArt), 2) << "the group is copied whole";
    EXPECT_TRUE(p.host.alerts.empty());
}

TEST(GoPipeline, TheFirstObjectThatIsNotAGroupIsTheDie)
{
    InProcess p;
    simhost::Document& doc = p.host.document();
    // A placed image lies at the back: the host lists it first, so it is
    // taken for the die, although the user meant the rectangle.
    fx::select(fx::add_placed(doc, {0, 30, 60, 0}));
    fx::select(fx::add_rect(doc, {0, 100, 200, 0}, fx::stroked(1)));
    EXPECT_EQ(go(p, grid(2, 1)), kHostNoErr);
    // 60 is the image's width; the rectangle would have given 200.
    EXPECT_EQ(moves(p.host), (std::vector<Move>{{60, 0}}));
}

TEST(GoPipeline, TheGridStartsAtTheArtsLeftAndBottom)
{
    // The first move is the die's width whatever the art's origin; every
    // distance is from the previous position.
    InProcess p;
    simhost::Document& doc = p.host.document();
    // A die of 100 by 100 around the origin. These fractions are exact in binary, which matters
    // because Move compares its floats with plain equality.
    fx::add_label(doc, {.die = {-40.5f, 20.25f, 59.5f, -79.75f}});
    EXPECT_EQ(go(p, grid(2, 2, 1.5f, 2.5f)), kHostNoErr);
    EXPECT_EQ(moves(p.host), (std::vector<Move>{{101.5f, 0}, {-101.5f, 102.5f}, {101.5f, 0}}));
}

TEST(GoPipeline, ResetsTheColorTableFirst)
{
    InProcess p;
    // The table is global and outlives a single run, so leftovers are planted in the count, in a
    // color and in a name.
    ColorTable.count = 7;
    ColorTable.colors[3].kind = kHostGrayColor;
    ColorTable.colors[3].c.gray.gray = 0.5f;
    ColorTable.names[19][0] = 'x';
    // Even when no die is found.
    EXPECT_EQ(go(p, grid(2, 2)), kHostCantErr);
    EXPECT_EQ(ColorTable.count, 0);
    for (int i = 0; i < kColorTableSize; ++i) {
        EXPECT_EQ(ColorTable.colors[i].kind, kHostFourColor);
        const HostFourComponents& c = ColorTable.colors[i].c.four;
        EXPECT_EQ(c.cyan + c.magenta + c.yellow + c.black, 0);
        for (char ch : ColorTable.names[i]) EXPECT_EQ(ch, 0);
    }
}

TEST(GoPipeline, NothingSelected)
{
    InProcess p;
    fx::add_label(p.host.document(), {.select = false});
    const auto before = engine_test::snapshot(p.host.document());
    EXPECT_EQ(go(p, grid(3, 2)), kHostCantErr);
    // The innermost function reports first, then the pipeline adds its own message.
    EXPECT_EQ(p.host.alerts, (std::vector<std::string>{
                                 "There is nothing to step - please select the crop box identifying the die.",
                                 "Problem with go_Tessarel()."}));
    // The snapshot includes the attributes, so a changed selection would be noticed as well as
    // moved or added art.
    EXPECT_TRUE(engine_test::snapshot(p.host.document()) == before) << "nothing has changed";
    // Select All is played only once a die is found; otherwise a failed run would replace the
    // user's selection.
    EXPECT_TRUE(engine_test::actions_played(p.host).empty());
}

TEST(GoPipeline, OnlyGroupsSelected)
{
    InProcess p;
    simhost::Document& doc = p.host.document();
    fx::add_label(doc, {.select = false});
    // The label's paths are in the document but not selected, so they cannot stand in for the
    // missing die.
    fx::select(fx::add_group(doc));
    const auto before = engine_test::snapshot(doc);
    EXPECT_EQ(go(p, grid(3, 2)), kHostCantErr);
    EXPECT_EQ(p.host.alerts,
              (std::vector<std::string>{"A 'Path' needs to be selected as the Die Bounds.",
                                        "Problem with go_Tessarel()."}));
    EXPECT_TRUE(engine_test::snapshot(doc) == before);
    EXPECT_EQ(p.host.memory.live_handles(), 1u) << "only the parameter handle";
}

TEST(GoPipeline, NoParameterRecordIsNoJob)
{
    InProcess p;
    fx::add_label(p.host.document());
    // A missing record is answered before any host call, and without a message, unlike the
    // failures that come later in the pipeline.
    EXPECT_EQ(go_Tessarel(&p.filter_message(nullptr)), kHostBadParameterErr);
    EXPECT_TRUE(p.host.journal.entries().empty());
    EXPECT_TRUE(p.host.alerts.empty());
}

TEST(GoPipeline, TheHostCallsInOrder)
{
    InProcess p;
    // Without the label art the die is the only object, so each pass over the selection has one
    // type query and one measurement, and no union is needed.
    fx::add_label(p.host.document(), {.art = false});
    EXPECT_EQ(go(p, grid(2, 1)), kHostNoErr);
    std::vector<std::string> ops;
    for (const auto& e : p.host.journal.entries())
        if (e.op.rfind("Basic.", 0) != 0) ops.push_back(e.op);
    // The selection is queried twice because Select All changes it in between. The first handle is
    // disposed of before that action, and the one move then creates, fills, plays and deletes its
    // own parameter block.
    EXPECT_EQ(ops, (std::vector<std::string>{
                       "MatchingArt.GetMatchingArt", "Art.GetArtType", "Art.GetArtTransformBounds",
                       "MdMemory.MdMemoryDisposeHandle", "ActionManager.PlayActionEvent",
                       "MatchingArt.GetMatchingArt", "Art.GetArtType", "Art.GetArtTransformBounds",
                       "MdMemory.MdMemoryDisposeHandle", "ActionManager.NewActionParams",
                       "ActionManager.SetActionReal", "ActionManager.SetActionReal",
                       "ActionManager.SetActionBoolean", "ActionManager.SetActionBoolean",
                       "ActionManager.SetActionBoolean", "ActionManager.PlayActionEvent",
                       "ActionManager.DeleteActionParams"}));
    const auto& entries = p.host.journal.entries();
    // These indexes count all journal entries, including the "Basic." ones left out above. They
    // match the list only while no such call comes among the first five.
    EXPECT_EQ(entries[0].args, "1, \"type -1 which 1 attr 1\"");
    EXPECT_EQ(entries[4].args, "\"adobe_selectAll\", 0, null");
}

} // namespace
