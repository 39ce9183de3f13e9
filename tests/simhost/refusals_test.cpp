// The host counts every error it answers, by operation and code: an error
// of the operation's own, a planned fault, an exception at the boundary,
// and a fallback answered in place of a value; a call that succeeds, or
// one that cannot fail, is not counted.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <ostream>
#include <vector>

#include "simhost/sim_host.h"
#include "simhost/suites/suite_tables.h"

using simhost::Refusal;

namespace simhost {
// Must stand in the namespace of Refusal, where GoogleTest finds it by argument-dependent lookup.
// A failed comparison then prints the operation, the code and the count, as in "x2".
void PrintTo(const Refusal& r, std::ostream* out) { *out << r.op << " " << r.code << " x" << r.count; }
} // namespace simhost

namespace {

// One scenario run on a new host. The list is compared whole, so an extra entry, a wrong count or
// a different order fails the case.
struct Case {
    const char* name;
    std::function<void(simhost::SimHost&)> act;
    std::vector<Refusal> refused;
};

// The error is dropped because the tests read it from the host's count. The call names no host,
// and relies on reaching the SimHost alive at the time.
void get_type(HostArtRef ref)
{
    HostArtType type = kHostAnyArt;
    simhost::art_suite()->GetArtType(ref, &type);
}

HostArtRef new_path()
{
    HostArtRef art = nullptr;
    EXPECT_EQ(simhost::art_suite()->NewArt(kHostPathArt, kHostPlaceAboveAll, nullptr, &art), kHostNoErr);
    return art;
}

const Case kCases[] = {
    {"a call that succeeds", [](simhost::SimHost&) { get_type(new_path()); }, {}},
    {"the operation's own error", [](simhost::SimHost&) { get_type(nullptr); },
     {{"Art.GetArtType", kHostBadParameterErr, 1}}},
    {"a planned fault",
     [](simhost::SimHost& host) {
         const HostArtRef art = new_path();
         // Three calls with the fault on the second: the first and third succeed, so the count is
         // 1.
         host.faults.fail("Art.GetArtType", 2, kHostLockedErr);
         for (int i = 0; i < 3; ++i) get_type(art);
     },
     {{"Art.GetArtType", kHostLockedErr, 1}}},
    {"each code apart, each operation apart",
     [](simhost::SimHost& host) {
         const HostArtRef art = new_path();
         host.faults.fail("Art.GetArtType", 1, kHostCantErr);
         host.faults.fail("Art.GetArtParent", 1, kHostCantErr);
         // The first call meets the planned fault, and the two null calls earn the operation's own
         // error, which gives one entry with count 1 and another with count 2. GetArtParent is
         // called last but expected first, so entries do not come in the order of the calls.
         get_type(art);
         get_type(nullptr);
         get_type(nullptr);
         HostArtRef parent = nullptr;
         simhost::art_suite()->GetArtParent(art, &parent);
     },
     {{"Art.GetArtParent", kHostCantErr, 1},
      {"Art.GetArtType", kHostCantErr, 1},
      {"Art.GetArtType", kHostBadParameterErr, 2}}},
    {"an exception at the boundary",
     [](simhost::SimHost& host) {
         // The null argument would earn a bad parameter error too, but only the exception's code
         // is expected: the hook throws before the argument is judged.
         host.faults.on_call("Art.GetArtType", 1, [] { throw std::bad_alloc(); });
         get_type(nullptr);
     },
     {{"Art.GetArtType", kHostOutOfMemoryErr, 1}}},
    {"a fallback in place of a value",
     [](simhost::SimHost& host) {
         HostSwatchListRef list = nullptr;
         ASSERT_EQ(simhost::swatch_list_suite()->GetSwatchList(nullptr, &list), kHostNoErr);
         host.faults.fail("SwatchList.CountSwatches", 1, kHostCantErr);
         // The function returns a count and has no way to return an error, so the failed call
         // answers 0 and the error shows only among the refusals. The next call gives the real
         // count, 2.
         EXPECT_EQ(simhost::swatch_list_suite()->CountSwatches(list), 0);
         EXPECT_EQ(simhost::swatch_list_suite()->CountSwatches(list), 2);
     },
     {{"SwatchList.CountSwatches", kHostCantErr, 1}}},
    {"a procedure that answers nothing",
     [](simhost::SimHost& host) {
         // With no return value at all, the refusal count is the only place where this error can
         // be seen.
         host.faults.fail("AdmItem.SetIntValue", 1, kHostCantErr);
         simhost::adm_item_suite()->SetIntValue(nullptr, 4);
     },
     {{"AdmItem.SetIntValue", kHostCantErr, 1}}},
    {"an operation that cannot fail",
     [](simhost::SimHost& host) {
         // A fault is planned here too, yet the expected list is empty.
         host.faults.fail("AdmBasic.MessageAlert", 1, kHostCantErr);
         simhost::adm_basic_suite()->MessageAlert("Shown");
     },
     {}},
};

TEST(Refusals, EveryErrorTheHostAnswersIsCountedByOperationAndCode)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new host for each case keeps planned faults and counts from leaking into the next.
        simhost::SimHost host;
        c.act(host);
        EXPECT_EQ(host.refusals.take(), c.refused);
    }
}

TEST(Refusals, TakingThemStartsTheCountAfresh)
{
    simhost::SimHost host;
    get_type(nullptr);
    ASSERT_EQ(host.refusals.take().size(), 1u);
    EXPECT_TRUE(host.refusals.empty());
    get_type(nullptr);
    // The count is 1 and not 2, since the earlier take() removed the first refusal.
    EXPECT_EQ(host.refusals.take(), (std::vector<Refusal>{{"Art.GetArtType", kHostBadParameterErr, 1}}));
}

} // namespace
