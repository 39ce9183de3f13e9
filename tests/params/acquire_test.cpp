// Get Parameters: the record created from the host preferences, the
// dialog run over it, OK writing every preference, Cancel giving the
// record back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/dialog_host.h"

using testing_support::DialogHost;

namespace {

// Preferences are stored under the pair of this prefix and a key, so a test must put and look up
// values with both.
constexpr const char* kPrefix = "Tessarel1.0";

// The keys an OK has to write. A new preference belongs here and in kEveryPreference, because both
// tests compare the number of stored values with the size of their list.
const std::vector<std::string> kEveryKey = {
    "AroundQuantity", "AcrossGap",     "AcrossQuantity",     "AroundGap",          "CMWidth",       "CMWeight",
    "CMOffset",       "CMPosition",    "BBWidth",            "BBHeight",           "BBOffset",      "BearerBarsOn",
    "RegMarks",       "RegMarksWeight", "RegMarksList",      "RegMarksAlign",      "RunningLinesOn", "RunningLinesExtend",
    "RunningLinesOffset", "RunningLinesWeight", "ShadowOn",  "ShadowExtend",       "ShadowOffset",  "ShadowWidth",
    "DistortionAmt",  "DistortionOn",  "ColorsList",         "ColorsOffset",       "Label",         "LabelSize",
    "LabelSide",      "LabelOffset",   "LabelColor",         "IncludeDie"};

// Counts calls and not distinct keys, so a key written twice counts twice. The journal has to be
// cleared before the run that is being measured.
std::size_t preference_writes(const simhost::Journal& journal) { return journal.ops("Preference.Put").size(); }

TEST(AcquireParameters, FirstUseWithoutPreferencesShowsTheDefaults)
{
    DialogHost p;
    // No button press is queued, so the dialog ends as a cancel. The record has been created by
    // then, which is why its fields can be checked afterwards.
    EXPECT_EQ(p.get_parameters(), kHostCancelErr);
    ASSERT_TRUE(p.dialog_shown());
    // Pairs of item number and shown text. Lengths appear with four decimals and a unit, the
    // percentage with two, and counts as bare integers.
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
    // The label size is an integer field and shows no decimals, while the shadow width is a real
    // one and shows four.
    EXPECT_EQ(p.item(28).text(), "8 pt");
    EXPECT_EQ(p.item(26).text(), "2.0000 pt");
}

TEST(AcquireParameters, AStoredBBOffsetWithoutBBHeightKeepsItsValue)
{
    DialogHost p;
    // Only one of the two keys is stored. The missing height has to take its own default of 9
    // without disturbing the stored 5.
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
    // A boolean preference lands in an integer field, as 1 for true.
    EXPECT_EQ(s.ShadowOn, 1);
    // Building the string from the field stops at the first null, so this also proves that the cut
    // text is terminated right after its 511 characters.
    EXPECT_EQ(std::string(s.Label), std::string(511, 'L')) << "a longer stored text is cut to 511 characters";
    EXPECT_EQ(s.LabelSide, 3);
    // The expected value is the single 0.1f, since the double 0.1 differs from it after rounding
    // and would not compare equal.
    EXPECT_EQ(s.RunningLinesWeight, 0.1f);
    EXPECT_EQ(s.RegMarks, 1);
}

// Every key with its kind (the type of its value) and a value of its own,
// and the field it fills.  The values survive the dialog: reals of a few
// binary digits, popups within their entries (which leaves too few values
// for the popups and the flags to differ all).
using Field = std::variant<int32_t StepParams::*, float StepParams::*, char (StepParams::*)[kLabelSize]>;
// One row serves both directions: its value is put before the first run and looked for in the
// field, then looked for among the preferences after the second run.
struct PreferenceRow {
    const char* key;
    simhost::Preferences::Value value;
    Field field;
};
// The key text and the member pointer come from the same name, so a row cannot pair a key with
// another field. This works only while keys and fields are spelled alike.
#define ROW(name, value) PreferenceRow{#name, value, &StepParams::name}
const PreferenceRow kEveryPreference[] = {
    ROW(AroundQuantity, int32_t{5}),   ROW(AcrossGap, 4.25),           ROW(AcrossQuantity, int32_t{6}),
    ROW(AroundGap, 2.5),               ROW(CMWidth, 6.75),             ROW(CMWeight, 7.125),
    ROW(CMOffset, 8.375),              ROW(CMPosition, int32_t{2}),    ROW(BBWidth, 10.5),
    ROW(BBHeight, 32.75),              ROW(BBOffset, 11.625),          ROW(BearerBarsOn, int32_t{3}),
    ROW(RegMarks, int32_t{8}),         ROW(RegMarksWeight, 14.25),     ROW(RegMarksList, int32_t{1}),
    ROW(RegMarksAlign, int32_t{2}),    ROW(RunningLinesOn, true),      ROW(RunningLinesExtend, 34.5),
    ROW(RunningLinesOffset, 23.25),    ROW(RunningLinesWeight, 24.75), ROW(ShadowOn, false),
    ROW(ShadowExtend, 36.625),         ROW(ShadowOffset, 35.25),       ROW(ShadowWidth, 19.875),
    ROW(DistortionAmt, 98.5),          ROW(DistortionOn, true),        ROW(ColorsList, int32_t{1}),
    ROW(ColorsOffset, 27.5),           ROW(Label, std::string("Job 29")), ROW(LabelSize, int32_t{14}),
    ROW(LabelSide, int32_t{4}),        ROW(LabelOffset, 31.125),       ROW(LabelColor, int32_t{1}),
    ROW(IncludeDie, false),
};
#undef ROW

// Whether the record's field holds the preference's value.
testing::AssertionResult field_holds(const StepParams& record, const PreferenceRow& row)
{
    // The outer visit settles the type of the field and the inner one the type of the value. Every
    // combination is compiled, so if constexpr is needed to drop the comparisons that would not
    // compile, such as a string with a float.
    const bool holds = std::visit(
        [&](auto member) {
            const auto& field = record.*member;
            return std::visit(
                [&](const auto& value) {
                    using F = std::remove_cvref_t<decltype(field)>;
                    using V = std::remove_cvref_t<decltype(value)>;
                    // A flag has to be exactly 1 or 0; a field holding 2 does not count as true.
                    if constexpr (std::is_same_v<F, int32_t> && std::is_same_v<V, bool>)
                        return field == (value ? 1 : 0);
                    else if constexpr (std::is_same_v<F, int32_t> && std::is_same_v<V, int32_t>) return field == value;
                    else if constexpr (std::is_same_v<F, float> && std::is_same_v<V, double>) return field == value;
                    else if constexpr (std::is_array_v<F> && std::is_same_v<V, std::string>) return value == field;
                    else return false; // the table pairs a field with a kind it cannot hold
                },
                row.value);
        },
        row.field);
    if (holds) return testing::AssertionSuccess();
    return testing::AssertionFailure() << row.key << " does not hold its preference's value";
}

TEST(AcquireParameters, EveryKeyIsReadIntoItsFieldAndWrittenBackWithItsKind)
{
    DialogHost p;
    // The values have to be in place before the first run, because the record reads them only when
    // it is created.
    for (const PreferenceRow& row : kEveryPreference) p.host.preferences.put(kPrefix, row.key, row.value);
    // The press is queued ahead of the call, since get_parameters returns only after the dialog
    // has ended.
    p.user().press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    for (const PreferenceRow& row : kEveryPreference) EXPECT_TRUE(field_holds(p.params(), row));

    // With the preferences emptied, whatever is found after the second run was written by it. The
    // values can come only from the record, which lives on between runs.
    p.host.preferences.clear();
    p.user().press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    for (const PreferenceRow& row : kEveryPreference) {
        const auto stored = p.host.preferences.values().find({kPrefix, row.key});
        ASSERT_NE(stored, p.host.preferences.values().end()) << row.key;
        // The index of the variant is the kind of the value. The comparison below would fail on a
        // wrong kind too, but this one says that the kind is the cause.
        EXPECT_EQ(stored->second.index(), row.value.index()) << row.key << " is written with another kind";
        EXPECT_EQ(stored->second, row.value) << row.key;
    }
    // Together with the lookups above, an equal count shows that no key outside the table was
    // written.
    EXPECT_EQ(p.host.preferences.values().size(), std::size(kEveryPreference));
}

// A double the record's single cannot hold counts as missing: the default
// where the key has one, else the field as the new record holds it.
TEST(AcquireParameters, AStoredRealPastASinglesRangeCountsAsMissing)
{
    DialogHost p;
    simhost::Preferences& prefs = p.host.preferences;
    // The largest finite single is about 3.4028e38. So 1e300, -3.5e38 and 1e39 are out of range,
    // the second on the negative side and only just, while 3.4e38 still fits.
    prefs.put(kPrefix, "BBWidth", 1e300);
    prefs.put(kPrefix, "CMWidth", -3.5e38);
    prefs.put(kPrefix, "RunningLinesExtend", 1e39);
    prefs.put(kPrefix, "ShadowWidth", 3.4e38); // a single holds it
    p.user().press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    EXPECT_EQ(p.params().BBWidth, 9);
    EXPECT_EQ(p.params().CMWidth, 18);
    EXPECT_EQ(p.params().RunningLinesExtend, 9) << "its starting value";
    EXPECT_EQ(p.params().ShadowWidth, 3.4e38f);
    // The stored 1e300 is replaced by the default, so the next record created from these
    // preferences finds a usable number.
    EXPECT_EQ(prefs.get<double>(kPrefix, "BBWidth"), 9.0) << "OK stores what the record holds";
    // A double narrowed without a range check could become infinity and be written back as such.
    // Values of other kinds give a null pointer here and pass.
    for (const auto& [key, value] : prefs.values()) {
        const double* real = std::get_if<double>(&value);
        EXPECT_TRUE(!real || std::isfinite(*real)) << key.second;
    }
}

TEST(AcquireParameters, OkWithoutChangesWritesEveryKey)
{
    DialogHost p;
    p.user().press(1);
    // Clearing the journal just before the run leaves only the writes of this OK to be counted.
    p.host.journal.clear();
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    EXPECT_EQ(preference_writes(p.host.journal), kEveryKey.size());
    const simhost::Preferences& prefs = p.host.preferences;
    for (const std::string& key : kEveryKey) EXPECT_TRUE(prefs.contains(kPrefix, key)) << key;
    // 34 writes, 34 stored values and every listed key present leave room for neither a repeated
    // nor an extra key.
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
    // The actions are played in this order, so the press on item 1, which accepts the dialog, has
    // to come last. The popup entry Tractor is stored as its number, 2.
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
    // A copy, because params() refers to the live record that the second run works on.
    const StepParams before = p.params();
    const auto preferences_before = p.host.preferences.values();

    // Changes a number, a popup, a checkbox and a text before cancelling, so that each kind of
    // item has something to give back.
    p.user().type(4, "8").choose(22, "Centered").tick(25).type(31, "changed").press(2);
    p.host.journal.clear();
    EXPECT_EQ(p.get_parameters(), kHostCancelErr);
    // Comparing the bytes also covers the part of the label after its terminator, which a field by
    // field check would miss.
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
    // 7 differs from the accepted 3, so the text shown tells which source the second run used.
    p.host.preferences.put(kPrefix, "AcrossQuantity", int32_t{7});

    p.host.journal.clear();
    p.get_parameters();
    EXPECT_EQ(p.item(4).text(), "3");
    EXPECT_TRUE(p.host.journal.ops("Preference.Get").empty()) << "the preferences are read only at creation";
}

TEST(AcquireParameters, BeforeAnyAcceptanceASecondRunShowsWhatCreationRead)
{
    DialogHost p;
    // The record is created with 2 and outlives the cancel; the 7 put afterwards must not reach
    // it.
    p.host.preferences.put(kPrefix, "AcrossQuantity", int32_t{2});
    EXPECT_EQ(p.get_parameters(), kHostCancelErr);
    p.host.preferences.put(kPrefix, "AcrossQuantity", int32_t{7});
    p.get_parameters();
    EXPECT_EQ(p.item(4).text(), "2");
}

TEST(AcquireParameters, AFailedAllocationAnswersTheHostsCodeAndOpensNoDialog)
{
    DialogHost p;
    // Makes the first handle allocation fail. The same code has to come back from get_parameters,
    // with neither a record nor a dialog left behind.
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
        // The inner block ends the first host before the second one starts, so the file is all
        // that can carry the value across.
        DialogHost first;
        // The file has to be attached before get_parameters, which reads the preferences while
        // creating the record.
        first.host.preferences.use_file(file);
        first.user().type(9, "4").press(1);
        ASSERT_EQ(first.get_parameters(), kHostNoErr);
    }
    DialogHost second;
    second.host.preferences.use_file(file);
    // Without a press this run is cancelled, but creating the record is enough to read the width
    // from the file.
    second.get_parameters();
    EXPECT_EQ(second.params().BBWidth, 4);
}

} // namespace
