// The host's preferences: typed values by prefix and key through the
// Preference suite, kept in a file written whole or not at all.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "simhost/preferences.h"
#include "simhost/sim_host.h"
#include "tests/support/dialog_host.h"

using testing_support::read_file;
using testing_support::TempFolder;
using testing_support::write_file;

namespace {

struct PreferenceHost {
    simhost::SimHost host;
    const HostPreferenceSuite* suite =
        static_cast<const HostPreferenceSuite*>(host.suites.table(kHostPreferenceSuiteName));
};

TEST(PreferenceSuite, GivesBackEachKindByPrefixAndKey)
{
    PreferenceHost p;
    const HostPreferenceSuite& s = *p.suite;
    EXPECT_EQ(s.PutBooleanPreference("P", "flag", 1), kHostNoErr);
    EXPECT_EQ(s.PutIntegerPreference("P", "count", -7), kHostNoErr);
    EXPECT_EQ(s.PutRealPreference("P", "gap", 0.1), kHostNoErr);
    EXPECT_EQ(s.PutStringPreference("P", "text", "a\tb\nc"), kHostNoErr);
    EXPECT_EQ(s.PutIntegerPreference("Q", "count", 3), kHostNoErr);

    HostBool flag = 0;
    int32_t count = 0;
    double gap = 0;
    char text[16] = {};
    EXPECT_EQ(s.GetBooleanPreference("P", "flag", &flag), kHostNoErr);
    EXPECT_EQ(s.GetIntegerPreference("P", "count", &count), kHostNoErr);
    EXPECT_EQ(s.GetRealPreference("P", "gap", &gap), kHostNoErr);
    EXPECT_EQ(s.GetStringPreference("P", "text", text, sizeof text), kHostNoErr);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(count, -7);
    EXPECT_EQ(gap, 0.1) << "reals are kept as doubles";
    EXPECT_STREQ(text, "a\tb\nc");
    EXPECT_EQ(s.GetIntegerPreference("Q", "count", &count), kHostNoErr);
    EXPECT_EQ(count, 3) << "prefixes keep keys apart";
}

TEST(PreferenceSuite, AMissingKeyOrAnotherKindIsNotFoundAndLeavesTheValue)
{
    PreferenceHost p;
    const HostPreferenceSuite& s = *p.suite;
    s.PutRealPreference("P", "gap", 2);
    int32_t count = 42;
    EXPECT_EQ(s.GetIntegerPreference("P", "missing", &count), kHostNotFoundErr);
    EXPECT_EQ(s.GetIntegerPreference("P", "gap", &count), kHostNotFoundErr);
    EXPECT_EQ(count, 42);
    char text[4] = "old";
    EXPECT_EQ(s.GetStringPreference("P", "gap", text, sizeof text), kHostNotFoundErr);
    EXPECT_STREQ(text, "old");
    EXPECT_EQ(s.GetIntegerPreference(nullptr, "gap", &count), kHostBadParameterErr);
}

TEST(PreferenceSuite, AStringIsCutToTheBufferAndEndsInAZero)
{
    PreferenceHost p;
    p.suite->PutStringPreference("P", "text", "abcdefgh");
    char text[5];
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(p.suite->GetStringPreference("P", "text", text, sizeof text), kHostNoErr);
    EXPECT_STREQ(text, "abcd");
    EXPECT_EQ(p.suite->GetStringPreference("P", "text", text, 0), kHostBadParameterErr);
}

TEST(PreferencesFile, IsReadWhenGivenAndWrittenAfterEveryChange)
{
    TempFolder folder;
    const auto file = folder / "prefs";
    {
        PreferenceHost p;
        p.host.preferences.use_file(file);
        p.suite->PutRealPreference("Tessarel1.0", "BBWidth", 4.5);
        p.suite->PutStringPreference("Tessarel1.0", "Label", "tab\there, back\\slash\r\n");
        p.suite->PutBooleanPreference("Tessarel1.0", "ShadowOn", 0);
    }
    EXPECT_NE(read_file(file).find("real\tTessarel1.0\tBBWidth\t4.5\n"), std::string::npos) << read_file(file);
    PreferenceHost again;
    again.host.preferences.use_file(file);
    EXPECT_EQ(again.host.preferences.get<double>("Tessarel1.0", "BBWidth"), 4.5);
    EXPECT_EQ(again.host.preferences.get<std::string>("Tessarel1.0", "Label"), "tab\there, back\\slash\r\n");
    EXPECT_EQ(again.host.preferences.get<bool>("Tessarel1.0", "ShadowOn"), false);
    EXPECT_EQ(again.host.preferences.values().size(), 3u);
}

TEST(PreferencesFile, LinesThatCannotBeReadAreSkipped)
{
    TempFolder folder;
    write_file(folder / "prefs", "# comment\nint\tP\ta\t12\nint\tP\tb\ttwelve\nbool\tP\tc\tmaybe\nstring\tP\td\n\nreal\tP\te\t-0.5\n");
    simhost::Preferences prefs;
    prefs.use_file(folder / "prefs");
    EXPECT_EQ(prefs.get<int32_t>("P", "a"), 12);
    EXPECT_EQ(prefs.get<double>("P", "e"), -0.5);
    EXPECT_EQ(prefs.values().size(), 2u);
}

TEST(PreferencesFile, AWriteThatFailsKeepsTheValuesAndTheOldFile)
{
    TempFolder folder;
    const auto file = folder / "prefs";
    simhost::Preferences prefs;
    prefs.use_file(file);
    prefs.put("P", "a", int32_t{1});
    const std::string before = read_file(file);

    // The temporary file beside it cannot be made: a folder stands there.
    std::filesystem::create_directory(folder / "prefs.tmp");
    std::filesystem::create_directory(folder / "prefs.tmp" / "blocker");
    EXPECT_THROW(prefs.put("P", "a", int32_t{2}), simhost::PreferencesError);
    EXPECT_EQ(prefs.get<int32_t>("P", "a"), 1);
    EXPECT_EQ(read_file(file), before);

    PreferenceHost p;
    p.host.preferences.use_file(file);
    EXPECT_EQ(p.suite->PutIntegerPreference("P", "a", 3), kHostCantErr);
}

} // namespace
