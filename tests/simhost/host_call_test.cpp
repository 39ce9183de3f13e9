// No exception crosses a suite function: whatever the journal, the fault
// table or a planned hook throws while a call is recorded, the call answers
// as a call with a planned fault does, and the operations that cannot fail
// still answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "simhost/fixtures.h"
#include "simhost/sim_host.h"
#include "simhost/suites/suite_tables.h"

namespace {

const auto kStale = reinterpret_cast<HostArtRef>(uintptr_t{0x10});

struct Case {
    const char* op;
    // Makes the call and answers what the plug-in sees of it.
    std::function<int64_t(simhost::SimHost&)> call;
    int64_t planned;       // the answer when the call has a planned fault of kPlanned
    int64_t out_of_memory; // the answer when recording the call runs out of memory
    int64_t other;         // the answer when recording it throws anything else
};

constexpr HostErr kPlanned = kHostLockedErr;

const Case kCases[] = {
    {"Art.NewArt",
     [](simhost::SimHost&) {
         HostArtRef art = kStale;
         const HostErr e = simhost::art_suite()->NewArt(kHostPathArt, kHostPlaceAboveAll, nullptr, &art);
         EXPECT_EQ(art, nullptr) << "a failed call leaves no art";
         return e;
     },
     kPlanned, kHostOutOfMemoryErr, kHostCantErr},
    {"ShapeConstruction.NewRect",
     [](simhost::SimHost& host) {
         HostArtRef art = kStale;
         const HostErr e = simhost::shape_construction_suite()->NewRect(20, 0, 0, 10, false, &art);
         EXPECT_EQ(art, nullptr);
         EXPECT_EQ(simhost::fixtures::count_art(host.document()), 0);
         return e;
     },
     kPlanned, kHostOutOfMemoryErr, kHostCantErr},
    {"Preference.PutIntegerPreference",
     [](simhost::SimHost& host) {
         const HostErr e = simhost::preference_suite()->PutIntegerPreference("Tessarion", "Across", 3);
         EXPECT_FALSE(host.preferences.get<int32_t>("Tessarion", "Across"));
         return e;
     },
     kPlanned, kHostOutOfMemoryErr, kHostCantErr},
    // Arguments the journal shows as text made for it.
    {"Filter.AddFilter",
     [](simhost::SimHost& host) {
         static const unsigned char category[] = "\4Demo", title[] = "\5Title";
         const HostFilterData data{category, title};
         HostFilterRef filter = nullptr;
         const HostErr e = simhost::filter_suite()->AddFilter(nullptr, "demo", &data, 0, &filter);
         EXPECT_TRUE(host.filters().empty());
         return e;
     },
     kPlanned, kHostOutOfMemoryErr, kHostCantErr},
    {"ActionManager.SetActionReal",
     [](simhost::SimHost&) {
         return simhost::action_manager_suite()->SetActionReal(nullptr, HOST_FOURCC('h', 'o', 'z', 'n'), 1);
     },
     kPlanned, kHostOutOfMemoryErr, kHostCantErr},
    // Operations without an error code answer their fallback, or nothing.
    {"SwatchList.CountSwatches",
     [](simhost::SimHost&) {
         HostSwatchListRef list = nullptr;
         EXPECT_EQ(simhost::swatch_list_suite()->GetSwatchList(nullptr, &list), kHostNoErr);
         return simhost::swatch_list_suite()->CountSwatches(list);
     },
     0, 0, 0},
    {"AdmItem.SetIntValue",
     [](simhost::SimHost&) {
         simhost::adm_item_suite()->SetIntValue(nullptr, 4);
         return 0;
     },
     0, 0, 0},
    // Operations that cannot fail go on unrecorded.
    {"RealMath.SquareRoot",
     [](simhost::SimHost&) { return static_cast<int64_t>(simhost::real_math_suite()->SquareRoot(9)); }, 3, 3, 3},
    {"AdmBasic.MessageAlert",
     [](simhost::SimHost& host) {
         simhost::adm_basic_suite()->MessageAlert("Shown");
         return static_cast<int64_t>(host.alerts.size());
     },
     1, 1, 1},
};

// The ways a call fails here: the answer each case expects, and the lever.
struct Failure {
    const char* name;
    int64_t Case::*answer;
    std::function<void(simhost::Faults&, const char* op)> plan;
};

const Failure kFailures[] = {
    {"a planned fault", &Case::planned, [](simhost::Faults& faults, const char* op) { faults.fail(op, 1, kPlanned); }},
    {"out of memory", &Case::out_of_memory,
     [](simhost::Faults& faults, const char* op) { faults.on_call(op, 1, [] { throw std::bad_alloc(); }); }},
    {"another exception", &Case::other,
     [](simhost::Faults& faults, const char* op) {
         faults.on_call(op, 1, [] { throw std::runtime_error("journal"); });
     }},
};

TEST(HostCall, AnExceptionWhileACallIsRecordedIsAnsweredAsAPlannedFaultIs)
{
    for (const Case& c : kCases) {
        for (const Failure& failure : kFailures) {
            SCOPED_TRACE(std::string(c.op) + ", " + failure.name);
            simhost::SimHost host;
            failure.plan(host.faults, c.op);
            int64_t answer = -1;
            EXPECT_NO_THROW(answer = c.call(host));
            EXPECT_EQ(answer, c.*failure.answer);
            EXPECT_EQ(host.faults.calls(c.op), 1);
        }
    }
}

// Without a host there is no journal to record the call in.
TEST(HostCall, WithoutAHostACallAnswersTheGeneralError)
{
    HostArtType type = kHostAnyArt;
    EXPECT_EQ(simhost::art_suite()->GetArtType(nullptr, &type), kHostCantErr);
    EXPECT_EQ(simhost::adm_list_suite()->NumberOfEntries(nullptr), 0);
    EXPECT_EQ(simhost::real_math_suite()->SquareRoot(16), 4);
}

} // namespace
