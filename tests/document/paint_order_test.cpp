// New art and reordering by paint order, as the marks rely on them.
#include "tests/document/doc_test_util.h"

namespace fx = simhost::fixtures;
using simhost::Art;

namespace {

// Returns the new object, or null when the call is expected to fail: made starts as null and a
// failed call must leave it so. A null prep is passed on as a null reference.
Art* new_art(HostArtType type, HostPaintOrder order, Art* prep, HostErr expected = kHostNoErr)
{
    HostArtRef made = nullptr;
    EXPECT_EQ(simhost::art_suite()->NewArt(type, order, simhost::to_ref(prep), &made), expected);
    return simhost::as_art(made);
}

TEST(PaintOrder, EveryPlacementOfNewArt)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& a = fx::add_rect(doc, {0, 1, 1, 0});
    Art& group = fx::add_group_of_rects(doc, {{0, 1, 1, 0}});
    Art& inside = *group.first_child;
    Art& b = fx::add_rect(doc, {0, 1, 1, 0});

    // The reference lies inside the group, so a placement that followed it would put the new path
    // there and not on top of the layer.
    Art* top = new_art(kHostPathArt, kHostPlaceAboveAll, &inside); // the reference is ignored
    Art* bottom = new_art(kHostPathArt, kHostPlaceBelowAll, nullptr);
    Art* above_a = new_art(kHostPathArt, kHostPlaceAbove, &a);
    Art* below_b = new_art(kHostGroupArt, kHostPlaceBelow, &b);
    Art* on_top_inside = new_art(kHostPathArt, kHostPlaceInsideOnTop, &group);
    Art* at_bottom_inside = new_art(kHostCompoundPathArt, kHostPlaceInsideOnBottom, &group);
    // This comes after on_top_inside on purpose: directly above the reference means between it and
    // what already lies over it, not at the top of the group.
    Art* above_inside = new_art(kHostPathArt, kHostPlaceAbove, &inside);

    // Lists run from bottom to top, so above means later. From a, group, b the calls add top at
    // the end, bottom at the front, above_a right after a and below_b right before b.
    EXPECT_EQ(fx::top_level(doc), (std::vector<Art*>{bottom, &a, above_a, &group, below_b, &b, top}));
    std::vector<Art*> members;
    for (Art* m = group.first_child; m; m = m->next) members.push_back(m);
    EXPECT_EQ(members, (std::vector<Art*>{at_bottom_inside, &inside, above_inside, on_top_inside}));
}

TEST(PaintOrder, AboveAllIsTheTopOfTheCurrentLayer)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    // This reference is used again after another layer is added, so adding a layer must not move
    // the existing Layer objects.
    simhost::Layer& first = doc.current_layer();
    fx::add_layer(doc, "Second");
    Art* made = new_art(kHostPathArt, kHostPlaceAboveAll, nullptr);
    EXPECT_EQ(made->layer, &doc.current_layer());
    // The same call with the same arguments now lands on the other layer: the current layer
    // decides, not the topmost one.
    doc.set_current_layer(first);
    made = new_art(kHostPathArt, kHostPlaceAboveAll, nullptr);
    EXPECT_EQ(made->layer, &first);
}

TEST(PaintOrder, PlacementsThatCannotBe)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& path = fx::add_rect(doc, {0, 1, 1, 0});
    // A path cannot hold members, so it is no target for an inside placement.
    EXPECT_EQ(new_art(kHostPathArt, kHostPlaceInsideOnTop, &path, kHostBadParameterErr), nullptr);
    // Placing above needs an object to be above; only the placements relative to the whole layer
    // do without one.
    EXPECT_EQ(new_art(kHostPathArt, kHostPlaceAbove, nullptr, kHostBadParameterErr), nullptr);
    EXPECT_EQ(fx::count_art(doc), 1) << "nothing is left behind";
    // The placement itself is valid here. The lock on the current layer is what refuses it, with a
    // code of its own.
    doc.current_layer().locked = true;
    EXPECT_EQ(new_art(kHostPathArt, kHostPlaceAboveAll, nullptr, kHostLockedErr), nullptr);
}

TEST(PaintOrder, ReorderMovesAnObjectAndKeepsItsMembers)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& a = fx::add_rect(doc, {0, 1, 1, 0});
    Art& group = fx::add_group_of_rects(doc, {{0, 1, 1, 0}, {0, 1, 1, 0}});
    Art& b = fx::add_rect(doc, {0, 1, 1, 0});
    ASSERT_EQ(simhost::art_suite()->ReorderArt(simhost::to_ref(&group), kHostPlaceAboveAll, nullptr), kHostNoErr);
    EXPECT_EQ(fx::top_level(doc), (std::vector<Art*>{&a, &b, &group}));
    ASSERT_EQ(simhost::art_suite()->ReorderArt(simhost::to_ref(&a), kHostPlaceInsideOnTop, simhost::to_ref(&group)),
              kHostNoErr);
    EXPECT_EQ(group.last_child, &a);
    // Five is a, b, the group and its two rectangles. A reorder moves the object, so the count
    // stays the same and a is no longer at the top level.
    EXPECT_EQ(fx::count_art(doc), 5);
    // Into itself cannot be; the object stays where it was.
    EXPECT_EQ(simhost::art_suite()->ReorderArt(simhost::to_ref(&group), kHostPlaceInsideOnTop, simhost::to_ref(&group)),
              kHostBadParameterErr);
    // The refused call must not have taken the group out of its list before it found the target
    // impossible.
    EXPECT_EQ(fx::top_level(doc), (std::vector<Art*>{&b, &group}));
}

TEST(PaintOrder, TheWalkOfTheArtSuite)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& group = fx::add_group_of_rects(doc, {{0, 1, 1, 0}, {0, 1, 1, 0}});
    const HostArtSuite& art = *simhost::art_suite();
    HostArtRef child = nullptr, sibling = nullptr, parent = nullptr;
    ASSERT_EQ(art.GetArtFirstChild(simhost::to_ref(&group), &child), kHostNoErr);
    EXPECT_EQ(simhost::as_art(child), group.first_child);
    // Siblings run from back to front, so in a group of two the first child's sibling is the last
    // child.
    ASSERT_EQ(art.GetArtSibling(child, &sibling), kHostNoErr);
    EXPECT_EQ(simhost::as_art(sibling), group.last_child);
    // The same variable can be both argument and output, since the reference is passed by value. A
    // null sibling with no error marks the end of the walk.
    ASSERT_EQ(art.GetArtSibling(sibling, &sibling), kHostNoErr);
    EXPECT_EQ(sibling, nullptr);
    ASSERT_EQ(art.GetArtParent(child, &parent), kHostNoErr);
    EXPECT_EQ(simhost::as_art(parent), &group);
    ASSERT_EQ(art.GetArtParent(parent, &parent), kHostNoErr);
    EXPECT_EQ(parent, nullptr) << "the top of a layer has no parent";
}

} // namespace
