// Get Parameters: the record created from the host preferences, the
// dialog run over it, OK writing every preference, Cancel giving the
// record back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/dialog_host.h"

using testing_support::DialogHost;

namespace {

constexpr const char* kPrefix = "Tessarel1.0";

const std::vector<std::string> kEveryKey = {
    "AroundQuantity", "AcrossGap",     "AcrossQuantity",     "AroundGap",          "CMWidth",       "CMWeight",
    "CMOffset",       "CMPosition",    "BBWidth",            "BBHeight",           "BBOffset",      "BearerBarsOn",
    "RegMarks",       "RegMarksWeight", "RegMarksList",      "RegMarksAlign",      "RunningLinesOn", "RunningLinesExtend",
    "RunningLinesOffset", "RunningLinesWeight", "ShadowOn",  "ShadowExtend",       "ShadowOffset",  "ShadowWidth",
    "DistortionAmt",  "DistortionOn",  "ColorsList",         "ColorsOffset",       "Label",         "LabelSize",
    "LabelSide",      "LabelOffset",   "LabelColor",         "IncludeDie"};

std::size_t preference_writes(const simhost::Journal& journal) { return journal.ops("Preference.Put").size(); }

TEST(AcquireParameters, FirstUseWithoutPreferencesShowsTheDefaults)
{
    DialogHost p;
    EXPECT_EQ(p.get_parameters(), kHostCancelErr);
    ASSERT_TRUE(p.dialog_shown());
    const std::vector<std::pair<int32_t, std::string>> shown = {
        {7, "1"},           {4, "1"},           {8, "9.0000 pt"},   {5, "9.0000 pt"},  {19, "18.0000 pt"},
        {20, "1.0000 pt"},  {21, "9.0000 pt"},  {9, "9.0000 pt"},   {10, "9.0000 pt"}, {12, "9.0000 pt"},
        {16, "1"},          {13, "0.5000 pt"},  {34, "1.00%"},      {29, "0.0000 pt"}, {22, "Off"},
        {11, "Off"},        {31, ""},
    };
    for (const auto& [id, text] : shown) EXPECT_EQ(p.item(id).text(), text) << "item " << id;

    const StepParams& s = p.params();
    EXPECT_EQ(s.AroundQuantity, 1);
    EXPECT_EQ(s.AcrossQuantity, 1);
    EXPECT_EQ(s.RegMarks, 1);
    for (float gap : {s.AcrossGap, s.AroundGap, s.CMOffset, s.BBWidth, s.BBOffset, s.BBHeight}) EXPECT_EQ(gap, 9);
    EXPECT_EQ(s.CMWidth, 18);
    EXPECT_EQ(s.CMWeight, 1);
    EXPECT_EQ(s.DistortionAmt, 1);
    EXPECT_EQ(s.RegMarksWeight, 0.5f);
    EXPECT_EQ(s.LabelOffset, 0);
    // Fields without a default start from values that print when their
    // mark is turned on; the switches and popups start off.
    EXPECT_EQ(s.LabelSize, 8);
    EXPECT_EQ(s.RunningLinesWeight, 0.5f);
    EXPECT_EQ(s.ShadowWidth, 2);
    EXPECT_EQ(s.RunningLinesExtend, 9);
    EXPECT_EQ(s.ShadowExtend, 9);
    EXPECT_EQ(s.ColorsOffset, 9);
    EXPECT_EQ(s.RunningLinesOffset, 0);
    EXPECT_EQ(s.ShadowOffset, 0);
    for (int32_t off : {s.CMPosition, s.BearerBarsOn, s.RegMarksList, s.RegMarksAlign, s.RunningLinesOn, s.ShadowOn,
                        s.DistortionOn, s.ColorsList, s.LabelSide, s.LabelColor, s.IncludeDie})
        EXPECT_EQ(off, 0);
    EXPECT_STREQ(s.Label, "");
    EXPECT_EQ(p.item(28).text(), "8 pt");
    EXPECT_EQ(p.item(26).text(), "2.0000 pt");
}

TEST(AcquireParameters, AStoredBBOffsetWithoutBBHeightKeepsItsValue)
{
    DialogHost p;
    p.host.preferences.put(kPrefix, "BBOffset", 5.0);
    p.get_parameters();
    EXPECT_EQ(p.params().BBOffset, 5);
    EXPECT_EQ(p.params().BBHeight, 9);
}

TEST(AcquireParameters, ReadsEveryKindOfPreferenceIntoItsField)
{
    DialogHost p;
    simhost::Preferences& prefs = p.host.preferences;
    prefs.put(kPrefix, "AcrossQuantity", int32_t{6});
    prefs.put(kPrefix, "CMWidth", 12.25);
    prefs.put(kPrefix, "ShadowOn", true);
    prefs.put(kPrefix, "Label", std::string(700, 'L'));
    prefs.put(kPrefix, "LabelSide", int32_t{3});
    prefs.put(kPrefix, "RunningLinesWeight", 0.1); // stored as a double, kept as a single
    prefs.put(kPrefix, "RegMarks", 2.0);           // the wrong kind: not found, the default
    p.get_parameters();
    const StepParams& s = p.params();
    EXPECT_EQ(s.AcrossQuantity, 6);
    EXPECT_EQ(s.CMWidth, 12.25f);
    EXPECT_EQ(s.ShadowOn, 1);
    EXPECT_EQ(std::string(s.Label), std::string(511, 'L')) << "a longer stored text is cut to 511 characters";
    EXPECT_EQ(s.LabelSide, 3);
    EXPECT_EQ(s.RunningLinesWeight, 0.1f);
    EXPECT_EQ(s.RegMarks, 1);
}

TEST(AcquireParameters, OkWithoutChangesWritesEveryKey)
{
    DialogHost p;
    p.user().press(1);
    p.host.journal.clear();
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    EXPECT_EQ(preference_writes(p.host.journal), kEveryKey.size());
    const simhost::Preferences& prefs = p.host.preferences;
    for (const std::string& key : kEveryKey) EXPECT_TRUE(prefs.contains(kPrefix, key)) << key;
    EXPECT_EQ(prefs.values().size(), kEveryKey.size());
    // Each with the kind of its field.
    EXPECT_EQ(prefs.get<int32_t>(kPrefix, "AroundQuantity"), 1);
    EXPECT_EQ(prefs.get<double>(kPrefix, "CMWidth"), 18.0);
    EXPECT_EQ(prefs.get<bool>(kPrefix, "DistortionOn"), false);
    EXPECT_EQ(prefs.get<std::string>(kPrefix, "Label"), "");
    EXPECT_EQ(prefs.get<int32_t>(kPrefix, "BearerBarsOn"), 0);
}

TEST(AcquireParameters, OkWritesWhatTheDialogShows)
{
    DialogHost p;
    p.user().type(4, "3").choose(11, "Tractor").tick(35).type(31, "Job 7").press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    const simhost::Preferences& prefs = p.host.preferences;
    EXPECT_EQ(prefs.get<int32_t>(kPrefix, "AcrossQuantity"), 3);
    EXPECT_EQ(prefs.get<int32_t>(kPrefix, "BearerBarsOn"), 2);
    EXPECT_EQ(prefs.get<bool>(kPrefix, "DistortionOn"), true);
    EXPECT_EQ(prefs.get<std::string>(kPrefix, "Label"), "Job 7");
    EXPECT_EQ(p.params().AcrossQuantity, 3);
}

TEST(AcquireParameters, CancelLeavesTheRecordAndThePreferences)
{
    DialogHost p;
    p.user().press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    const StepParams before = p.params();
    const auto preferences_before = p.host.preferences.values();

    p.user().type(4, "8").choose(22, "Centered").tick(25).type(31, "changed").press(2);
    p.host.journal.clear();
    EXPECT_EQ(p.get_parameters(), kHostCancelErr);
    EXPECT_EQ(std::memcmp(&p.params(), &before, sizeof before), 0);
    EXPECT_EQ(p.host.preferences.values(), preferences_before);
    EXPECT_EQ(preference_writes(p.host.journal), 0u);
    EXPECT_EQ(p.host.dialog_manager().last(16051), nullptr) << "a cancel is not reported";
}

TEST(AcquireParameters, ASecondRunShowsTheLastAcceptedValuesNotThePreferences)
{
    DialogHost p;
    p.user().type(4, "3").press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    p.host.preferences.put(kPrefix, "AcrossQuantity", int32_t{7});

    p.host.journal.clear();
    p.get_parameters();
    EXPECT_EQ(p.item(4).text(), "3");
    EXPECT_TRUE(p.host.journal.ops("Preference.Get").empty()) << "the preferences are read only at creation";
}

TEST(AcquireParameters, BeforeAnyAcceptanceASecondRunShowsWhatCreationRead)
{
    DialogHost p;
    p.host.preferences.put(kPrefix, "AcrossQuantity", int32_t{2});
    EXPECT_EQ(p.get_parameters(), kHostCancelErr);
    p.host.preferences.put(kPrefix, "AcrossQuantity", int32_t{7});
    p.get_parameters();
    EXPECT_EQ(p.item(4).text(), "2");
}

TEST(AcquireParameters, AFailedAllocationAnswersTheHostsCodeAndOpensNoDialog)
{
    DialogHost p;
    p.host.faults.fail("MdMemory.MdMemoryNewHandle", 1, kHostOutOfMemoryErr);
    EXPECT_EQ(p.get_parameters(), kHostOutOfMemoryErr);
    EXPECT_FALSE(p.has_record());
    EXPECT_EQ(p.host.dialog_manager().last(16100), nullptr);
}

TEST(AcquireParameters, ThePreferencesFileIsReadAtStartAndWrittenOnOk)
{
    testing_support::TempFolder folder;
    const auto file = folder / "host.prefs";
    {
        DialogHost first;
        first.host.preferences.use_file(file);
        first.user().type(9, "4").press(1);
        ASSERT_EQ(first.get_parameters(), kHostNoErr);
    }
    DialogHost second;
    second.host.preferences.use_file(file);
    second.get_parameters();
    EXPECT_EQ(second.params().BBWidth, 4);
}

} // namespace
