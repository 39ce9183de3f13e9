// The matching-art query: every depth, containers included, objects that hold
// art as one entry, back-to-front order, the answer as a memory handle.
#include "tests/document/doc_test_util.h"

namespace fx = simhost::fixtures;
using doc_test::matching;
using doc_test::selected;
using simhost::Art;

namespace {

TEST(Matching, EveryDepthBackToFrontContainersBeforeTheirMembers)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& a = fx::add_rect(doc, {0, 10, 10, 0});
    Art& group = fx::add_group(doc);
    // Passing a parent puts the rectangle inside it, so containers have to exist before their
    // members.
    Art& b = fx::add_rect(doc, {0, 10, 10, 0}, fx::filled(), &group);
    Art& compound = fx::add_compound_path(doc, &group);
    Art& c = fx::add_rect(doc, {0, 10, 10, 0}, fx::filled(), &compound);
    Art& d = fx::add_rect(doc, {0, 10, 10, 0}, fx::filled(), &compound);
    Art& e = fx::add_rect(doc, {0, 10, 10, 0}, fx::filled(), &group);
    Art& f = fx::add_rect(doc, {0, 10, 10, 0});
    // Put one object at the bottom afterwards: order is paint order, not age.
    Art& g = fx::add_rect(doc, {0, 10, 10, 0});
    ASSERT_EQ(simhost::art_suite()->ReorderArt(simhost::to_ref(&g), kHostPlaceBelowAll, nullptr), kHostNoErr);

    // A mask of 0 tests no attribute, so every object passes and only the type filters. The nine
    // entries come depth first: a container, then its members from the bottom up, then whatever
    // lies above the container.
    const std::vector<Art*> all = matching(kHostAnyArt, 0, 0);
    EXPECT_EQ(all, (std::vector<Art*>{&g, &a, &group, &b, &compound, &c, &d, &e, &f}));
    EXPECT_EQ(matching(kHostGroupArt, 0, 0), std::vector<Art*>{&group});
    EXPECT_EQ(matching(kHostCompoundPathArt, 0, 0), std::vector<Art*>{&compound});
    // Seven is the nine objects less the group and the compound path; c and d count as paths of
    // their own although they sit in the compound path.
    EXPECT_EQ(matching(kHostPathArt, 0, 0).size(), 7u);
}

TEST(Matching, LayersBottomFirst)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& low = fx::add_rect(doc, {0, 10, 10, 0});
    fx::add_layer(doc, "Upper");
    Art& high = fx::add_rect(doc, {0, 10, 10, 0});
    Art& locked = fx::add_rect_on_locked_layer(doc, {0, 10, 10, 0});
    // The object on the locked layer is listed too, because a lock only matters to a query whose
    // mask asks about it.
    EXPECT_EQ(matching(kHostAnyArt, 0, 0), (std::vector<Art*>{&low, &high, &locked}));
}

TEST(Matching, SelectingAGroupSelectsEverythingInIt)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& group = fx::add_group_of_rects(doc, {{0, 10, 10, 0}, {20, 10, 30, 0}});
    Art& inner = fx::add_group_of_rects(doc, {{0, 10, 10, 0}}, fx::filled(), &group);
    fx::add_rect(doc, {0, 10, 10, 0}); // not selected
    // The second argument is the mask of bits to change and the third their new values. Only the
    // group is named here; its members must follow.
    ASSERT_EQ(simhost::art_suite()->SetArtUserAttr(simhost::to_ref(&group), kHostArtSelected, kHostArtSelected),
              kHostNoErr);
    const std::vector<Art*> found = selected();
    // Five is the group, its two rectangles, the inner group and that group's one rectangle. The
    // inner group was added after the two rectangles, so it comes at index 3 and its member at
    // index 4.
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(found[0], &group);
    EXPECT_EQ(found[3], &inner);
    EXPECT_EQ(found[4], inner.first_child);
    // Starting from 0 makes sure the bit read below was written by the call. It also checks that
    // asking one object agrees with the query over all of them.
    int32_t attr = 0;
    ASSERT_EQ(simhost::art_suite()->GetArtUserAttr(simhost::to_ref(inner.first_child), kHostArtSelected, &attr),
              kHostNoErr);
    EXPECT_EQ(attr, kHostArtSelected);

    // Deselecting the group deselects its members too.
    simhost::art_suite()->SetArtUserAttr(simhost::to_ref(&group), kHostArtSelected, 0);
    EXPECT_TRUE(selected().empty());
}

TEST(Matching, ASelectedMemberDoesNotSelectItsGroup)
{
    simhost::SimHost host;
    Art& group = fx::add_group_of_rects(host.document(), {{0, 10, 10, 0}, {20, 10, 30, 0}});
    // Selection passes down from a container to its members but not up, so the answer is this one
    // rectangle, without the group or its sibling.
    fx::select(*group.last_child);
    EXPECT_EQ(selected(), std::vector<Art*>{group.last_child});
}

TEST(Matching, TextPlacedAndPluginObjectsAreOneEntry)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& placed = fx::add_placed(doc, {0, 10, 10, 0});
    Art& plugin = fx::add_plugin_object(doc, {0, 10, 10, 0});
    // Text is made both through the art suite and by the fixture, since either way it must appear
    // as a single entry.
    HostArtRef text_ref = nullptr;
    ASSERT_EQ(simhost::art_suite()->NewArt(kHostTextArt, kHostPlaceAboveAll, nullptr, &text_ref), kHostNoErr);
    Art& text = fx::add_text(doc);
    EXPECT_EQ(matching(kHostAnyArt, 0, 0), (std::vector<Art*>{&placed, &plugin, simhost::as_art(text_ref), &text}));
    EXPECT_EQ(matching(kHostPathArt, 0, 0).size(), 0u) << "the plug-in object's result art is not listed";
}

TEST(Matching, LockedAndHiddenHoldForWhatIsInsideLockedOrHiddenArtAndLayers)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& free = fx::add_rect(doc, {0, 10, 10, 0});
    // Only the group itself is locked. Its rectangle carries no lock of its own and has to get it
    // from the group when the query tests it.
    Art& locked_group = fx::lock(fx::add_group_of_rects(doc, {{0, 10, 10, 0}}));
    Art& hidden = fx::hide(fx::add_rect(doc, {0, 10, 10, 0}));
    Art& on_locked_layer = fx::add_rect_on_locked_layer(doc, {0, 10, 10, 0});
    Art& on_hidden_layer = fx::add_rect_on_hidden_layer(doc, {0, 10, 10, 0});

    EXPECT_EQ(matching(kHostAnyArt, kHostArtLocked, kHostArtLocked),
              (std::vector<Art*>{&locked_group, locked_group.first_child, &on_locked_layer}));
    // A mask bit with the value 0 asks for art that is not locked. The two answers split the
    // document's six objects three and three, so each object is in exactly one of them.
    EXPECT_EQ(matching(kHostAnyArt, kHostArtLocked, 0), (std::vector<Art*>{&free, &hidden, &on_hidden_layer}));
    EXPECT_EQ(matching(kHostAnyArt, kHostArtHidden, kHostArtHidden), (std::vector<Art*>{&hidden, &on_hidden_layer}));
    // With two bits in the mask both must match: hidden art fails on one, locked art on the other,
    // and only the free rectangle has both clear.
    EXPECT_EQ(matching(kHostAnyArt, kHostArtLocked | kHostArtHidden, 0), std::vector<Art*>{&free});
}

TEST(Matching, SeveralSpecsListEachObjectOnce)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& group = fx::add_group_of_rects(doc, {{0, 10, 10, 0}});
    // The group meets both specs and its rectangle only the second. Listing per spec would give
    // three entries; the answer must hold two, still with the container before its member.
    const HostMatchingSpec specs[2] = {{kHostGroupArt, 0, 0}, {kHostAnyArt, 0, 0}};
    HostArtRef** matches = nullptr;
    int32_t count = 0;
    ASSERT_EQ(simhost::matching_art_suite()->GetMatchingArt(specs, 2, &matches, &count), kHostNoErr);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(simhost::as_art((*matches)[0]), &group);
    EXPECT_EQ(simhost::as_art((*matches)[1]), group.first_child);
    host.memory.dispose_handle(reinterpret_cast<HostHandle>(matches));
}

TEST(Matching, TheAnswerIsAMemoryHandleOfTheRightSize)
{
    simhost::SimHost host;
    auto label = fx::add_label(host.document());
    HostArtRef** matches = nullptr;
    int32_t count = 0;
    ASSERT_EQ(simhost::matching_art_suite()->GetSelectedArt(&matches, &count), kHostNoErr);
    // Containers count as entries beside their members: 1 + 1 + 1 + 3 + 3 = 9.
    EXPECT_EQ(count, 9) << "die, background, oval, group and its two, compound and its two";
    auto handle = reinterpret_cast<HostHandle>(matches);
    ASSERT_TRUE(host.memory.is_handle(handle));
    int32_t size = 0;
    ASSERT_EQ(host.memory.handle_size(handle, &size), kHostNoErr);
    // The handle is exactly as long as its references, with no terminator or spare room, so nine
    // references of 8 bytes make 72.
    EXPECT_EQ(size, count * static_cast<int32_t>(sizeof(HostArtRef)));
    EXPECT_EQ(simhost::as_art((*matches)[0]), label.die);
    EXPECT_EQ(host.memory.dispose_handle(handle), kHostNoErr);
    // Zero live handles after one disposal means the query made no other handle that the caller
    // would have to know about.
    EXPECT_EQ(host.memory.live_handles(), 0u);
}

TEST(Matching, NoMatchAnswersNoHandleAndCountZero)
{
    simhost::SimHost host;
    fx::add_rect(host.document(), {0, 10, 10, 0});
    HostArtRef** matches = reinterpret_cast<HostArtRef**>(&host); // garbage in
    // A count other than 0 and a pointer that is not null show that the call writes both outputs
    // even when it finds nothing.
    int32_t count = 7;
    ASSERT_EQ(simhost::matching_art_suite()->GetSelectedArt(&matches, &count), kHostNoErr);
    EXPECT_EQ(matches, nullptr);
    EXPECT_EQ(count, 0);
    // An empty answer must not be an empty handle, so a caller that gets null has nothing to
    // dispose of.
    EXPECT_EQ(host.memory.live_handles(), 0u);
}

TEST(Matching, OutOfMemoryAnswersTheCodeAndNoHandle)
{
    simhost::SimHost host;
    fx::add_label(host.document());
    // Nine references need more than 8 bytes, so the handle for the answer cannot be made.
    host.memory.set_budget(8);
    HostArtRef** matches = nullptr;
    int32_t count = 0;
    EXPECT_EQ(simhost::matching_art_suite()->GetSelectedArt(&matches, &count), kHostOutOfMemoryErr);
    EXPECT_EQ(matches, nullptr);
    EXPECT_EQ(count, 0);
}

TEST(Matching, AFaultAnswersItsCode)
{
    simhost::SimHost host;
    fx::add_label(host.document());
    // The fault is set after the label is built and before the query, and is named by suite and
    // method.
    host.faults.fail("MatchingArt.GetMatchingArt", 1, kHostCantErr);
    HostErr error = 0;
    EXPECT_TRUE(matching(kHostAnyArt, 0, 0, &error).empty());
    EXPECT_EQ(error, kHostCantErr);
    // A call that fails by a fault is still written to the journal, with the number of specs and
    // then each spec's values; kHostAnyArt shows as -1. It is the last entry because the helper
    // calls the memory suite only when it got a handle.
    EXPECT_EQ(host.journal.entries().back().args, "1, \"type -1 which 0 attr 0\"");
}

TEST(Matching, BadArguments)
{
    simhost::SimHost host;
    HostArtRef** matches = nullptr;
    int32_t count = 0;
    // Each call leaves out one required pointer in turn: the specs, the place for the handle, the
    // place for the count.
    EXPECT_EQ(simhost::matching_art_suite()->GetMatchingArt(nullptr, 1, &matches, &count), kHostBadParameterErr);
    const HostMatchingSpec spec{kHostAnyArt, 0, 0};
    EXPECT_EQ(simhost::matching_art_suite()->GetMatchingArt(&spec, 1, nullptr, &count), kHostBadParameterErr);
    EXPECT_EQ(simhost::matching_art_suite()->GetSelectedArt(&matches, nullptr), kHostBadParameterErr);
}

} // namespace
