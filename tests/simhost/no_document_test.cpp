// With no document open, every operation that works in the current
// document answers kHostCantErr, as GetDocument does, and leaves its
// answers empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "simhost/sim_host.h"
#include "simhost/suites/suite_tables.h"

namespace {

// A pointer that is not null and is never followed. Output variables start with it, so a call that
// fails without clearing its output is caught.
const auto kStale = reinterpret_cast<HostArtRef>(uintptr_t{0x10});

// One operation, ready to call. The suite functions take no host and find the current one
// themselves, so a SimHost must exist while call runs.
struct Case {
    const char* op;
    std::function<HostErr()> call;
};

HostErr new_art()
{
    HostArtRef art = kStale;
    const HostErr e = simhost::art_suite()->NewArt(kHostGroupArt, kHostPlaceAboveAll, nullptr, &art);
    // The output is checked on failure alone, because the same helpers also run with a document
    // open, where art is expected to come back.
    if (e) {
        EXPECT_EQ(art, nullptr);
    }
    return e;
}

// Takes the suite function as a parameter, so rectangle and oval, which share a signature, go
// through the same check.
HostErr new_shape(decltype(HostShapeConstructionSuite::NewRect) make)
{
    HostArtRef art = kStale;
    const HostErr e = make(20, 0, 0, 10, false, &art);
    if (e) {
        EXPECT_EQ(art, nullptr);
    }
    return e;
}

HostErr matches(const std::function<HostErr(HostArtRef***, int32_t*)>& find)
{
    // Both outputs start with values that no failed search may leave behind; it must answer a null
    // list and a count of 0.
    HostArtRef** found = reinterpret_cast<HostArtRef**>(uintptr_t{0x10});
    int32_t count = 7;
    const HostErr e = find(&found, &count);
    if (e) {
        EXPECT_EQ(found, nullptr);
        EXPECT_EQ(count, 0);
    }
    return e;
}

// Asks about an item made here and not added to any menu. The flag picks between an item enabled
// by its conditions and one that is not, since both kinds of question need the document.
HostErr menu_item_enabled(bool automatic)
{
    simhost::MenuItem item;
    item.automatic = automatic;
    item.action = kHostMenuAutoEnable;
    item.conditions[2] = kHostIfPath;
    // 2 is neither true nor false, so any write to the answer would show. Unlike the art outputs
    // above, this one must stay untouched on failure.
    HostBool enabled = 2;
    const HostErr e = simhost::menu_suite()->IsMenuItemEnabled(reinterpret_cast<HostMenuItemRef>(&item), &enabled);
    if (e) {
        EXPECT_EQ(enabled, 2) << "left as it was";
    }
    return e;
}

const Case kCases[] = {
    {"Document.GetDocument",
     [] {
         HostDocumentRef document = nullptr;
         return simhost::document_suite()->GetDocument(&document);
     }},
    {"Art.NewArt", new_art},
    {"ShapeConstruction.NewRect", [] { return new_shape(simhost::shape_construction_suite()->NewRect); }},
    {"ShapeConstruction.NewOval", [] { return new_shape(simhost::shape_construction_suite()->NewOval); }},
    {"MatchingArt.GetMatchingArt",
     [] {
         const HostMatchingSpec spec{kHostAnyArt, 0, 0};
         return matches([&](HostArtRef*** m, int32_t* n) {
             return simhost::matching_art_suite()->GetMatchingArt(&spec, 1, m, n);
         });
     }},
    {"MatchingArt.GetSelectedArt",
     [] {
         return matches(
             [](HostArtRef*** m, int32_t* n) { return simhost::matching_art_suite()->GetSelectedArt(m, n); });
     }},
    {"ActionManager.PlayActionEvent adobe_selectAll",
     [] { return simhost::action_manager_suite()->PlayActionEvent("adobe_selectAll", 0, nullptr); }},
    {"ActionManager.PlayActionEvent adobe_move",
     [] {
         // The block is real but empty, so the error cannot be put down to a null block. It is
         // deleted before returning, whatever the event answered.
         HostActionParamsRef params = nullptr;
         EXPECT_EQ(simhost::action_manager_suite()->NewActionParams(&params), kHostNoErr);
         const HostErr e = simhost::action_manager_suite()->PlayActionEvent("adobe_move", 0, params);
         simhost::action_manager_suite()->DeleteActionParams(params);
         return e;
     }},
    {"Menu.IsMenuItemEnabled automatic", [] { return menu_item_enabled(true); }},
    {"Menu.IsMenuItemEnabled plain", [] { return menu_item_enabled(false); }},
};

TEST(NoDocument, EveryOperationOnTheCurrentDocumentAnswersThatItCannot)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.op);
        // Each case gets its own host, so nothing that one call leaves behind can affect the next.
        simhost::SimHost host;
        host.set_document(nullptr);
        EXPECT_EQ(c.call(), kHostCantErr);
    }
}

// The same calls work once a document is open again.
TEST(NoDocument, ADocumentOpenedAgainIsWorkedIn)
{
    simhost::SimHost host;
    host.set_document(nullptr);
    // One host and one document serve the whole loop, so art made by the earlier cases is still
    // there when the later ones search and select.
    host.set_document(std::make_unique<simhost::Document>());
    for (const Case& c : kCases) {
        if (std::string_view(c.op).ends_with("adobe_move")) continue; // its empty block lacks the keys
        EXPECT_EQ(c.call(), kHostNoErr) << c.op;
    }
}

} // namespace
