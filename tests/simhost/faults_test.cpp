// Fault injection and the watches on host calls: calls counted by name,
// whatever buffer holds the name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simhost/faults.h"

TEST(Faults, CountsEachOperationByItsNameWhereverTheNameLies)
{
    simhost::Faults faults;
    // Two names in one buffer in turn: the second is not counted as the
    // first, though it lies at the same address.
    std::string name = "Art.GetArtType";
    faults.check(name);
    faults.check(name);
    name = "Art.GetArtName";
    faults.check(name);
    faults.check("Art.GetArtType");
    EXPECT_EQ(faults.calls("Art.GetArtType"), 3);
    EXPECT_EQ(faults.calls("Art.GetArtName"), 1);
    faults.clear();
    EXPECT_EQ(faults.calls("Art.GetArtType"), 0);
    faults.check("Art.GetArtType");
    EXPECT_EQ(faults.calls("Art.GetArtType"), 1) << "counted afresh after a clear";
}

TEST(Faults, PlannedFailuresHooksAndWatchesComeOnTheirCalls)
{
    simhost::Faults faults;
    faults.check("Path.SetPathStyle"); // a call before the levers are set
    std::vector<int> watched;
    int hooked = 0;
    faults.fail("Path.SetPathStyle", 2, kHostCantErr);
    faults.on_call("Path.SetPathStyle", 3, [&] { ++hooked; });
    faults.watch("Path.SetPathStyle", [&](int call) { watched.push_back(call); });
    EXPECT_EQ(faults.check("Path.SetPathStyle"), kHostNoErr);
    EXPECT_EQ(faults.check("Path.SetPathStyle"), kHostCantErr);
    EXPECT_EQ(faults.check("Path.SetPathStyle"), kHostNoErr);
    EXPECT_EQ(faults.check("Path.GetPathStyle"), kHostNoErr) << "another operation has no levers";
    EXPECT_EQ(hooked, 1);
    EXPECT_EQ(watched, (std::vector<int>{2, 3, 4}));
}

TEST(Faults, AHookThatClearsEverythingEndsTheCallCleanly)
{
    simhost::Faults faults;
    faults.fail("Art.GetArtType", 1, kHostCantErr);
    faults.on_call("Art.GetArtType", 1, [&] { faults.clear(); });
    faults.watch("Art.GetArtType", [&](int) { faults.clear(); });
    EXPECT_EQ(faults.check("Art.GetArtType"), kHostNoErr) << "the plan went with the clear";
    EXPECT_EQ(faults.check("Art.GetArtType"), kHostNoErr);
    EXPECT_EQ(faults.calls("Art.GetArtType"), 1);
}
