// The host's actions: Select All, Move with and without copy, their
// parameter blocks and their errors.
#include "simhost/document/selection.h"
#include "tests/document/doc_test_util.h"

namespace fx = simhost::fixtures;
using doc_test::selected;
using simhost::Art;

namespace {

// Every call goes through the host's own function table, so the tests meet the same argument
// checks, journal entries and faults as a plug-in would.
const HostActionManagerSuite& actions() { return *simhost::action_manager_suite(); }

// Builds the four-character key from the first four characters without looking at the length, so a
// shorter string would be read past its end.
HostActionKey key(const char* k) { return static_cast<HostActionKey>(HOST_FOURCC(k[0], k[1], k[2], k[3])); }

// Plays adobe_move as the plug-in does.
HostErr move(HostReal dh, HostReal dv, bool copy)
{
    HostActionParamsRef params = nullptr;
    // If no block was made there is nothing to delete, so the error goes straight back.
    if (HostErr e = actions().NewActionParams(&params)) return e;
    actions().SetActionReal(params, key("hozn"), dh);
    actions().SetActionReal(params, key("vtcl"), dv);
    actions().SetActionBoolean(params, key("copy"), copy);
    // The move accepts the block only with all five keys present, so these two are set although no
    // test varies them here.
    actions().SetActionBoolean(params, key("objt"), 1);
    actions().SetActionBoolean(params, key("patn"), 0);
    const HostErr played = actions().PlayActionEvent("adobe_move", kHostActionDialogOff, params);
    // The block is deleted even when the play failed, so a failing move leaves no live handle
    // behind. The error of the play takes precedence over that of the deletion.
    const HostErr deleted = actions().DeleteActionParams(params);
    return played ? played : deleted;
}

// Selecting everything needs no parameters, so a null block is accepted here, while adobe_move
// refuses one.
HostErr select_all() { return actions().PlayActionEvent("adobe_selectAll", kHostActionDialogOn, nullptr); }

// The edges come in the order left, top, right, bottom, and heights grow upwards: a rectangle 10
// high standing on the origin is 0, 10, 10, 0.
void expect_rect(const HostRect& r, HostReal left, HostReal top, HostReal right, HostReal bottom)
{
    EXPECT_NEAR(r.left, left, 1e-3);
    EXPECT_NEAR(r.top, top, 1e-3);
    EXPECT_NEAR(r.right, right, 1e-3);
    EXPECT_NEAR(r.bottom, bottom, 1e-3);
}

TEST(SelectAll, SelectsEverythingButLockedAndHiddenArtAndLayers)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    // The label starts unselected, so that finding its objects selected later can only be the work
    // of the action.
    auto label = fx::add_label(doc, {.select = false});
    Art& locked = fx::lock(fx::add_rect(doc, {0, 10, 10, 0}));
    Art& hidden = fx::hide(fx::add_rect(doc, {0, 10, 10, 0}));
    Art& on_locked = fx::add_rect_on_locked_layer(doc, {0, 10, 10, 0});
    Art& on_hidden = fx::add_rect_on_hidden_layer(doc, {0, 10, 10, 0});
    fx::select(on_locked); // whatever was selected before is let go

    ASSERT_EQ(select_all(), kHostNoErr);
    const std::vector<Art*> found = selected();
    // The five objects named below are looked up one by one; the exact count also covers the
    // label's remaining objects and rules out extra ones.
    EXPECT_EQ(found.size(), 9u);
    for (Art* art : {label.die, label.background, label.oval, label.group, label.compound})
        EXPECT_NE(std::find(found.begin(), found.end(), art), found.end());
    // on_locked matters most here: it was selected beforehand, so its absence shows that the
    // action replaces the old selection and doesn't add to it.
    for (Art* art : {&locked, &hidden, &on_locked, &on_hidden})
        EXPECT_EQ(std::find(found.begin(), found.end(), art), found.end());
}

TEST(SelectAll, AGroupHoldingLockedArtIsNotSelectedItselfOnlyItsOtherMembers)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& group = fx::add_group_of_rects(doc, {{0, 10, 10, 0}, {20, 10, 30, 0}});
    // With one of its two members locked, the group can't count as wholly selected, so only the
    // free member may appear in the result.
    fx::lock(*group.last_child);
    ASSERT_EQ(select_all(), kHostNoErr);
    EXPECT_EQ(selected(), std::vector<Art*>{group.first_child});
}

TEST(SelectAll, AnEmptyDocument)
{
    simhost::SimHost host;
    // Having nothing to select is a success with an empty selection, not an error.
    EXPECT_EQ(select_all(), kHostNoErr);
    EXPECT_TRUE(selected().empty());
}

TEST(Move, WithoutCopyMovesTheSelection)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& a = fx::select(fx::add_rect(doc, {0, 10, 10, 0}));
    Art& b = fx::add_rect(doc, {0, 10, 10, 0});
    Art& group = fx::select(fx::add_group_of_rects(doc, {{0, 10, 10, 0}}));
    ASSERT_EQ(move(5, -3, false), kHostNoErr);
    // The offsets are added to the edges: 0 + 5 and 10 + 5 sideways, 10 - 3 and 0 - 3 in height. A
    // negative dv therefore moves down.
    expect_rect(fx::bounds(a), 5, 7, 15, -3);
    expect_rect(fx::bounds(b), 0, 10, 10, 0);
    // Moved once, not once for the group and once more for its member.
    expect_rect(fx::bounds(group), 5, 7, 15, -3);
    // Two rectangles, the group and its member make four, so a plain move created nothing. The
    // moved objects also stay selected, a group listed before its member.
    EXPECT_EQ(fx::count_art(doc), 4);
    EXPECT_EQ(selected(), (std::vector<Art*>{&a, &group, group.first_child}));
}

TEST(Move, WithCopyPutsEachCopyAboveItsOriginalAndSelectsOnlyTheCopies)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& a = fx::select(fx::add_rect(doc, {0, 10, 10, 0}, fx::stroked(2)));
    Art& b = fx::add_rect(doc, {0, 10, 10, 0});
    Art& group = fx::select(fx::add_group_of_rects(doc, {{0, 10, 10, 0}, {20, 10, 30, 0}}));
    ASSERT_EQ(move(100, 50, true), kHostNoErr);

    // The top level runs from back to front, so a copy directly above its original has the next
    // index: a at 0 and its copy at 1, the group at 3 and its copy at 4. The unselected b at 2
    // gets none.
    const std::vector<Art*> top = fx::top_level(doc);
    ASSERT_EQ(top.size(), 5u);
    EXPECT_EQ(top[0], &a);
    EXPECT_EQ(top[2], &b);
    EXPECT_EQ(top[3], &group);
    Art& a_copy = *top[1];
    Art& group_copy = *top[4];
    // These bounds include the stroke, whose width of 2 adds 1 on each side. The original stays at
    // -1 to 11, and its copy lies 100 further right and 50 higher.
    expect_rect(fx::bounds(a), -1, 11, 11, -1);
    expect_rect(fx::bounds(a_copy), 99, 61, 111, 49);
    EXPECT_EQ(a_copy.style->stroke.width, 2);
    expect_rect(fx::bounds(group_copy), 100, 60, 130, 50);
    expect_rect(fx::bounds(group), 0, 10, 30, 0);
    // The selection passes from the originals to the copies, the members of the copied group
    // included. Repeated copying relies on this.
    EXPECT_EQ(selected(), (std::vector<Art*>{&a_copy, &group_copy, group_copy.first_child, group_copy.last_child}));
}

TEST(Move, ACopyOfAMemberStaysInItsGroup)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& group = fx::add_group_of_rects(doc, {{0, 10, 10, 0}, {20, 10, 30, 0}});
    // Only the member is selected, not its group, so the copy has to become its next sibling
    // inside the group and not a new object at the top level.
    Art& member = fx::select(*group.first_child);
    ASSERT_EQ(move(0, 0, true), kHostNoErr);
    ASSERT_EQ(member.next->parent, &group);
    Art& copy = *member.next;
    // A zero move puts the copy exactly on top of its original.
    expect_rect(fx::bounds(copy), 0, 10, 10, 0);
    EXPECT_EQ(selected(), std::vector<Art*>{&copy});
}

TEST(Move, ACopyPastTheMemoryBudgetAnswersOutOfMemoryAndKeepsTheCopiesMadeBeforeIt)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& a = fx::select(fx::add_rect(doc, {0, 10, 10, 0}));
    // The group lies in front of the rectangle and its copy is made second, so the budget set next
    // lets the first copy through and runs out during the second.
    Art& group = fx::select(fx::add_group_of_rects(doc, {{0, 10, 10, 0}, {20, 10, 30, 0}}));
    // Room for the rectangle's copy, not for the group's.
    doc.memory.set_budget(doc.memory.in_use() + simhost::copy_bytes(a) + simhost::copy_bytes(group) / 2);
    EXPECT_EQ(move(100, 0, true), kHostOutOfMemoryErr);
    const std::vector<Art*> top = fx::top_level(doc);
    // The original rectangle, its finished copy and the original group remain. No half-made copy
    // of the group may be left in the document.
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0], &a);
    expect_rect(fx::bounds(*top[1]), 100, 10, 110, 0); // the rectangle's copy, moved
    EXPECT_EQ(top[2], &group);
    expect_rect(fx::bounds(group), 0, 10, 30, 0);
    // The copy counts: its object and its segments.
    EXPECT_EQ(doc.memory.in_use() + simhost::copy_bytes(group) / 2, doc.memory.budget());
}

TEST(Move, RepeatedCopiesCopyThePreviousCopy)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    fx::add_label(doc);
    const int before = fx::count_art(doc);
    // Each move leaves its copy selected, so the next one starts from there and the offsets add up
    // to 250, 500 and 750.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(move(250, 0, true), kHostNoErr);
    // The original and three copies make four times the first count. Had the selection grown to
    // hold originals and copies together, the count would have doubled each time.
    EXPECT_EQ(fx::count_art(doc), before * 4);
    HostRect all{};
    int32_t n = 0;
    for (Art* art : selected()) {
        const HostRect r = fx::bounds(*art);
        // The first object's bounds start the union; starting from the zeroed rectangle would
        // wrongly draw the origin into it.
        if (!n++) all = r;
        all = {std::min(all.left, r.left), std::max(all.top, r.top), std::max(all.right, r.right),
               std::min(all.bottom, r.bottom)};
    }
    // Only the last copy is selected. The label's bounds start at 99.5, and 99.5 + 750 gives
    // 849.5; the height is unchanged because dv is 0.
    expect_rect(all, 849.5f, 300.5f, 1050.5f, 199.5f);
}

TEST(Move, LockedMembersOfACopiedGroupAreCopiedWithIt)
{
    // The host copies what is selected; a group is selected only when all
    // its members are (see Select All), so this happens only on request.
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& group = fx::select(fx::add_group_of_rects(doc, {{0, 10, 10, 0}, {20, 10, 30, 0}}));
    // The lock is set after the group was selected, which gives a selected group with a locked
    // member, a state that Select All doesn't produce.
    fx::lock(*group.last_child);
    ASSERT_EQ(move(0, 100, true), kHostNoErr);
    // The group and its two members are three objects, doubled by the copy. The copy is the
    // group's next sibling, and its last member must still carry the lock.
    EXPECT_EQ(fx::count_art(doc), 6);
    EXPECT_TRUE(group.next->last_child->attributes & kHostArtLocked);
}

TEST(Move, TheJournalShowsTheKeysAsText)
{
    simhost::SimHost host;
    fx::add_label(host.document());
    ASSERT_EQ(move(1.5f, -2, true), kHostNoErr);
    const auto& entries = host.journal.entries();
    std::vector<std::string> ops;
    for (const auto& e : entries) ops.push_back(e.op);
    // The list mirrors the calls in move() one for one, so changing the order or number of calls
    // there changes what is expected here.
    EXPECT_EQ(ops, (std::vector<std::string>{"ActionManager.NewActionParams", "ActionManager.SetActionReal",
                                             "ActionManager.SetActionReal", "ActionManager.SetActionBoolean",
                                             "ActionManager.SetActionBoolean", "ActionManager.SetActionBoolean",
                                             "ActionManager.PlayActionEvent", "ActionManager.DeleteActionParams"}));
    // Entry 0 creates the block, so 1 and 2 are the two real values in the order move() sets them,
    // and 6 is the play.
    EXPECT_NE(entries[1].args.find("\"hozn\", 1.5"), std::string::npos) << entries[1].args;
    EXPECT_NE(entries[2].args.find("\"vtcl\", -2"), std::string::npos) << entries[2].args;
    EXPECT_NE(entries[6].args.find("\"adobe_move\", 3"), std::string::npos) << entries[6].args;
}

TEST(Actions, AnUnknownActionIsNotFound)
{
    simhost::SimHost host;
    // A name the host doesn't know and no name at all give different errors.
    EXPECT_EQ(actions().PlayActionEvent("adobe_rotate", kHostActionDialogOff, nullptr), kHostNotFoundErr);
    EXPECT_EQ(actions().PlayActionEvent(nullptr, kHostActionDialogOff, nullptr), kHostBadParameterErr);
}

TEST(Actions, AMissingKeyIsABadParameterAndNothingMoves)
{
    // Each round leaves out one of the five keys and starts with a fresh host, so nothing carries
    // over from the round before.
    for (const char* left_out : {"hozn", "vtcl", "copy", "objt", "patn"}) {
        SCOPED_TRACE(left_out);
        simhost::SimHost host;
        Art& a = fx::select(fx::add_rect(host.document(), {0, 10, 10, 0}));
        HostActionParamsRef params = nullptr;
        ASSERT_EQ(actions().NewActionParams(&params), kHostNoErr);
        // Keys are compared as strings, by content and not by address. The values would shift the
        // art by 7 and copy it, so a move carried out in spite of the missing key would show in
        // the count or the bounds.
        for (const char* k : {"hozn", "vtcl"})
            if (std::string(k) != left_out) actions().SetActionReal(params, key(k), 7);
        for (const char* k : {"copy", "objt", "patn"})
            if (std::string(k) != left_out)
                actions().SetActionBoolean(params, key(k), 1);
        EXPECT_EQ(actions().PlayActionEvent("adobe_move", kHostActionDialogOff, params), kHostBadParameterErr);
        // A refused play doesn't consume the block; the caller still owns it and has to delete it.
        EXPECT_EQ(actions().DeleteActionParams(params), kHostNoErr);
        EXPECT_EQ(fx::count_art(host.document()), 1);
        expect_rect(fx::bounds(a), 0, 10, 10, 0);
        EXPECT_EQ(host.memory.live_handles(), 0u);
    }
}

TEST(Actions, AKeyOfTheWrongKindIsMissing)
{
    simhost::SimHost host;
    fx::select(fx::add_rect(host.document(), {0, 10, 10, 0}));
    HostActionParamsRef params = nullptr;
    ASSERT_EQ(actions().NewActionParams(&params), kHostNoErr);
    // The horizontal offset is stored as a boolean where a real is wanted. The other four keys
    // have the right kind, so the refusal can only come from this one.
    actions().SetActionBoolean(params, key("hozn"), 1);
    actions().SetActionReal(params, key("vtcl"), 0);
    actions().SetActionBoolean(params, key("copy"), 1);
    actions().SetActionBoolean(params, key("objt"), 1);
    actions().SetActionBoolean(params, key("patn"), 0);
    EXPECT_EQ(actions().PlayActionEvent("adobe_move", kHostActionDialogOff, params), kHostBadParameterErr);
    actions().DeleteActionParams(params);
}

TEST(Actions, MoveWithoutABlockOrWithAStrangeOne)
{
    simhost::SimHost host;
    EXPECT_EQ(actions().PlayActionEvent("adobe_move", kHostActionDialogOff, nullptr), kHostBadParameterErr);
    // The address is real but never came from NewActionParams, so playing, setting and deleting
    // must each answer an error for it.
    int not_a_block = 0;
    auto strange = reinterpret_cast<HostActionParamsRef>(&not_a_block);
    EXPECT_EQ(actions().PlayActionEvent("adobe_move", kHostActionDialogOff, strange), kHostBadParameterErr);
    EXPECT_EQ(actions().SetActionReal(strange, key("hozn"), 1), kHostBadParameterErr);
    EXPECT_EQ(actions().DeleteActionParams(strange), kHostBadParameterErr);
    EXPECT_EQ(actions().DeleteActionParams(nullptr), kHostBadParameterErr);
}

TEST(Actions, ABlockIsHostMemoryUnderTheBudget)
{
    simhost::SimHost host;
    HostActionParamsRef params = nullptr;
    ASSERT_EQ(actions().NewActionParams(&params), kHostNoErr);
    EXPECT_EQ(host.memory.live_handles(), 1u);
    EXPECT_EQ(actions().DeleteActionParams(params), kHostNoErr);
    EXPECT_EQ(host.memory.live_handles(), 0u);
    // The variable still holds the old reference after the deletion, and the host must recognise
    // it as no longer live.
    EXPECT_EQ(actions().DeleteActionParams(params), kHostBadParameterErr) << "deleted twice";
    host.memory.set_budget(16);
    EXPECT_EQ(actions().NewActionParams(&params), kHostOutOfMemoryErr);
    // The variable held the deleted block's reference before this call, so null shows that a
    // failed creation clears its output.
    EXPECT_EQ(params, nullptr);
}

TEST(Actions, AFaultAnswersItsCodeAndDoesNothing)
{
    simhost::SimHost host;
    Art& a = fx::select(fx::add_rect(host.document(), {0, 10, 10, 0}));
    // The fault hits only the play: the block is created and filled as usual, and move() still has
    // to delete it, as the handle count at the end confirms.
    host.faults.fail("ActionManager.PlayActionEvent", 1, kHostCantErr);
    EXPECT_EQ(move(10, 10, true), kHostCantErr);
    EXPECT_EQ(fx::count_art(host.document()), 1);
    expect_rect(fx::bounds(a), 0, 10, 10, 0);
    EXPECT_EQ(host.memory.live_handles(), 0u);
}

// The move costs the selection, not the document: a document made of many
// earlier copies does not slow the next one.  Counted, not timed: every
// object the move visits beyond the selection would show as index growth.
TEST(Move, TheSelectionIndexStaysTheSizeOfTheSelection)
{
    simhost::SimHost host;
    // Each move would otherwise add eight journal entries, 1600 over the whole loop.
    host.journal.set_enabled(false);
    simhost::Document& doc = host.document();
    fx::add_generated_label(doc, 50);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(move(1, 0, true), kHostNoErr);
    // The generated label gives 51 selected roots. After 200 copies the document holds 51 * 201 =
    // 10251 objects, yet the index must still list just the 51 of the last copy.
    EXPECT_EQ(doc.selection_roots().size(), 51u);
    EXPECT_EQ(fx::count_art(doc), 51 * 201);
}

} // namespace
