// The host's preferences: typed values by prefix and key through the
// Preference suite, kept in a file written whole or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "simhost/preferences.h"
#include "simhost/sim_host.h"
#include "tests/support/dialog_host.h"
#include "tests/support/file_size_limit.h"

using testing_support::read_file;
using testing_support::TempFolder;
using testing_support::write_file;

namespace {

// Exercises the preference store from two sides: through the suite's function table, which answers
// with error codes, and through simhost::Preferences directly, which throws. A store given a path
// by use_file reads that file and writes it again on each change, unless changes are held. The
// tests therefore put values through one store and look at the file's text, at a second store that
// reads it, or at the names left in the folder. Failed writes are provoked on purpose, to show
// that memory and file both keep their former state.
struct PreferenceHost {
    simhost::SimHost host;
    // Members are initialized in the order they are declared, so host has to stand above suite.
    // The cast is unchecked: the name asked for must be the one that belongs to this struct.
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
    // An exact comparison on purpose: 0.1 passed through a float would come back as about
    // 0.100000001 and fail.
    EXPECT_EQ(gap, 0.1) << "reals are kept as doubles";
    EXPECT_STREQ(text, "a\tb\nc");
    EXPECT_EQ(s.GetIntegerPreference("Q", "count", &count), kHostNoErr);
    EXPECT_EQ(count, 3) << "prefixes keep keys apart";
}

// The kind is part of the lookup: gap holds the real 2, which would fit an integer, yet asking for
// an integer finds nothing. As the out value stays untouched, a caller can set its default there
// beforehand.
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
    // Filled with x so that the ending zero can only come from the suite. Five bytes take four
    // characters and the zero, hence "abcd" out of "abcdefgh".
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(p.suite->GetStringPreference("P", "text", text, sizeof text), kHostNoErr);
    EXPECT_STREQ(text, "abcd");
    // With a size of 0 there is no room even for the zero, so the call is refused instead of
    // cutting the string to nothing.
    EXPECT_EQ(p.suite->GetStringPreference("P", "text", text, 0), kHostBadParameterErr);
}

TEST(PreferencesFile, IsReadWhenGivenAndWrittenAfterEveryChange)
{
    TempFolder folder;
    const auto file = folder / "prefs";
    {
        // The block ends the first host before the second one reads, so what comes back can only
        // have come through the file. Nothing asks for a save: each Put has written already.
        PreferenceHost p;
        p.host.preferences.use_file(file);
        p.suite->PutRealPreference("Tessarel1.0", "BBWidth", 4.5);
        p.suite->PutStringPreference("Tessarel1.0", "Label", "tab\there, back\\slash\r\n");
        p.suite->PutBooleanPreference("Tessarel1.0", "ShadowOn", 0);
    }
    // One line holds kind, prefix, key and value with tabs between them. Label contains a tab and
    // a line end itself, so it survives the round trip only if these are stored in another form.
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
    // Of these lines only a and e are kept. The others are a comment, an empty line, words that
    // are no number or boolean, a string line without its value field, reals that are not finite,
    // and 1e400, which is beyond the largest double of about 1.8e308.
    write_file(folder / "prefs", "# comment\nint\tP\ta\t12\nint\tP\tb\ttwelve\nbool\tP\tc\tmaybe\nstring\tP\td\n\nreal\tP\te\t-0.5\n"
                                 "real\tP\tf\tinf\nreal\tP\tg\tnan\nreal\tP\th\t1e400\n");
    simhost::Preferences prefs;
    prefs.use_file(folder / "prefs");
    EXPECT_EQ(prefs.get<int32_t>("P", "a"), 12);
    EXPECT_EQ(prefs.get<double>("P", "e"), -0.5);
    EXPECT_EQ(prefs.values().size(), 2u);
}

// The names in the folder, sorted.
std::vector<std::string> names_in(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A file that holds one value, and what it holds.
struct OneValueFile {
    // Declared first because file is built from it, and so destroyed last, after the store that
    // uses the folder.
    TempFolder folder;
    std::filesystem::path file = folder / "prefs";
    simhost::Preferences prefs;
    std::string before;
    OneValueFile()
    {
        prefs.use_file(file);
        prefs.put("P", "a", int32_t{1});
        // Read back from disk after the put, so a later comparison covers the file's exact bytes.
        before = read_file(file);
    }
};

TEST(PreferencesFile, AWriteThatFailsKeepsTheValuesAndTheOldFile)
{
    OneValueFile stored;
    // The names bind to the members by position: a member added to OneValueFile or moved within it
    // changes what they mean here.
    auto& [folder, file, prefs, before] = stored;
    EXPECT_FALSE(prefs.write_failure());

    // The lock beside it cannot be taken: a folder stands where it goes.
    std::filesystem::remove(folder / "prefs.lock");
    std::filesystem::create_directory(folder / "prefs.lock");
    // A folder with something in it cannot be taken away by a plain remove, so the obstacle lasts
    // through both failing writes.
    std::filesystem::create_directory(folder / "prefs.lock" / "blocker");
    // The new value must not stay in memory when it could not be written: a remains 1 there and in
    // the file, so the two never disagree.
    EXPECT_THROW(prefs.put("P", "a", int32_t{2}), simhost::PreferencesError);
    EXPECT_EQ(prefs.get<int32_t>("P", "a"), 1);
    EXPECT_EQ(read_file(file), before);
    ASSERT_TRUE(prefs.write_failure());
    EXPECT_NE(prefs.write_failure()->find("cannot write the preferences file " + file.string()), std::string::npos)
        << *prefs.write_failure();

    PreferenceHost p;
    p.host.preferences.use_file(file);
    // The same failure through the suite comes back as a code, with no exception reaching the
    // caller. use_file just above has to succeed all the same, so reading must not depend on the
    // lock.
    EXPECT_EQ(p.suite->PutIntegerPreference("P", "a", 3), kHostCantErr);
    EXPECT_TRUE(p.host.preferences.write_failure()) << "a write the plug-in does not look at is kept for the host";
}

// Naming such a path is no error yet; the first put is. The last check shows that the missing
// folder is not created and nothing is left beside it.
TEST(PreferencesFile, AFileInAFolderThatIsNotThereCannotBeWritten)
{
    TempFolder folder;
    simhost::Preferences prefs;
    prefs.use_file(folder / "no folder" / "prefs");
    EXPECT_THROW(prefs.put("P", "a", int32_t{1}), simhost::PreferencesError);
    EXPECT_TRUE(prefs.values().empty());
    EXPECT_TRUE(prefs.write_failure());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));
}

#if !defined(_WIN32)
TEST(PreferencesFile, AWriteCutShortLeavesTheOldFileAndNoTemporaryFile)
{
    OneValueFile stored;
    auto& [folder, file, prefs, before] = stored;
    {
        testing_support::FileSizeLimit limit(200);
        // A value of 1000 characters cannot fit under the limit of 200 bytes, so the write breaks
        // off partway. The limit object ends with the block, before the results are examined.
        EXPECT_THROW(prefs.put("P", "long", std::string(1000, 'x')), simhost::PreferencesError);
    }
    EXPECT_EQ(read_file(file), before);
    EXPECT_FALSE(prefs.contains("P", "long"));
    // The lock file stays after a write, failed or not; a name starting with prefs.tmp- would be
    // the unfinished copy.
    EXPECT_EQ(names_in(folder.path), (std::vector<std::string>{"prefs", "prefs.lock"}));
}

// A host keeps the file's permissions: a file its user keeps to himself stays so.
TEST(PreferencesFile, AReplacedFileKeepsItsPermissions)
{
    TempFolder folder;
    const auto file = folder / "prefs";
    write_file(file, "");
    namespace fs = std::filesystem;
    // Reading and writing for the owner alone is narrower than what a new file usually gets, so a
    // replacement that did not take over the old permissions would show.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    simhost::Preferences prefs;
    prefs.use_file(file);
    prefs.put("P", "a", int32_t{1});
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}
#endif

TEST(PreferencesFile, ALinkIsFollowedToTheFileItNames)
{
    TempFolder folder;
    const auto file = folder / "prefs";
    std::error_code error;
    // The target is relative to the folder of the link and does not exist yet. The put must
    // therefore create the file through a dangling link, not merely replace one that is there.
    std::filesystem::create_symlink("kept/real.prefs", file, error);
    if (error) GTEST_SKIP() << "no links here: " << error.message();
    std::filesystem::create_directory(folder / "kept");
    simhost::Preferences prefs;
    prefs.use_file(file);
    prefs.put("P", "a", int32_t{5});
    // Renaming a new file onto the link's own path would put a plain file in its place; this check
    // catches that.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_NE(read_file(folder / "kept" / "real.prefs").find("int\tP\ta\t5\n"), std::string::npos);
}

// What a killed writer leaves is removed by the next change; files of
// other names stay.
TEST(PreferencesFile, TheNextChangeRemovesATemporaryFileLeftBehind)
{
    TempFolder folder;
    const auto file = folder / "prefs";
    // Only this name is the file's own name, .tmp- and sixteen hex digits. The next has the right
    // start but another ending, and the third belongs to another file, so both must stay.
    write_file(folder / "prefs.tmp-0123456789abcdef", "int\tP\tlost\t1\n");
    write_file(folder / "prefs.tmp-notes", "mine");
    write_file(folder / "other.tmp-0123456789abcdef", "not ours");
    simhost::Preferences prefs;
    prefs.use_file(file);
    prefs.put("P", "a", int32_t{1});
    EXPECT_EQ(names_in(folder.path),
              (std::vector<std::string>{"other.tmp-0123456789abcdef", "prefs", "prefs.lock", "prefs.tmp-notes"}));
}

// Two hosts sharing one file, each reading it and storing keys of its own,
// one change at a time: every key of both is in the file at the end, and no
// read meets the other's replacement half done (on Windows a file being
// renamed over cannot be opened).
TEST(PreferencesFile, HostsSharingTheFileKeepEachOthersKeys)
{
    TempFolder folder;
    const auto file = folder / "prefs";
    constexpr int kRounds = 150;
    // Both threads count into it, hence atomic. They assert nothing themselves; the total is
    // checked after the joins.
    std::atomic<int> failed{0};
    const auto host = [&](const std::string& name) {
        simhost::Preferences prefs;
        for (int round = 0; round < kRounds; ++round) {
            try {
                // Repeated reads make it likelier that one falls into the moment when the other
                // host replaces the file.
                for (int read = 0; read < 5; ++read) prefs.use_file(file);
                // The other host may have stored a key since the last read here. Writing back only
                // the values this store knows would lose it, so the put has to work from the file
                // as it stands.
                prefs.put("P", name + std::to_string(round), int32_t{round});
            } catch (const simhost::PreferencesError&) {
                // An exception that left the thread's function would end the whole program, so it
                // is counted instead.
                ++failed;
            }
        }
    };
    std::thread first(host, "first"), second(host, "second");
    first.join();
    second.join();
    EXPECT_EQ(failed, 0);

    simhost::Preferences stored;
    stored.use_file(file);
    // 150 rounds for each of two hosts make 300 keys; the names differ by host, so none replaces
    // another.
    EXPECT_EQ(stored.values().size(), 2u * kRounds);
    for (const std::string name : {"first", "second"}) {
        int kept = 0;
        for (int round = 0; round < kRounds; ++round)
            kept += stored.get<int32_t>("P", name + std::to_string(round)) == round;
        EXPECT_EQ(kept, kRounds) << name;
    }
    EXPECT_EQ(names_in(folder.path), (std::vector<std::string>{"prefs", "prefs.lock"}));
}

// The file holds finite reals only; any double within them is kept as it is.
// Held changes reach the file only when written, all at once, over what
// another host stored meanwhile; dropped, they leave the values as before.
TEST(PreferencesFile, HeldChangesAreWrittenTogetherOrDropped)
{
    TempFolder folder;
    const auto file = folder / "prefs";
    simhost::Preferences mine, other;
    mine.use_file(file);
    other.use_file(file);
    mine.put("P", "kept", int32_t{1});
    const std::string before = read_file(file);

    mine.hold_changes();
    mine.put("P", "kept", int32_t{2});
    mine.put("P", "new", std::string("n"));
    // This key was never stored: erasing it must be accepted and must not disturb the other held
    // changes.
    mine.erase("P", "gone");
    EXPECT_EQ(mine.get<int32_t>("P", "kept"), 2) << "the values change at once";
    EXPECT_EQ(read_file(file), before) << "the file waits";
    // Stored while mine is holding, so holding must not keep the file locked. mine never reads
    // this key before write_held, which must therefore add its changes to the file's present
    // content.
    other.put("P", "theirs", true);
    mine.write_held();
    simhost::Preferences read;
    read.use_file(file);
    EXPECT_EQ(read.get<int32_t>("P", "kept"), 2);
    EXPECT_EQ(read.get<std::string>("P", "new"), "n");
    EXPECT_EQ(read.get<bool>("P", "theirs"), true) << "another host's key survives";

    mine.hold_changes();
    mine.put("P", "kept", int32_t{3});
    mine.drop_held();
    // Back to 2, not to 1: dropping undoes only what was put since the second hold_changes, not
    // what write_held stored before it.
    EXPECT_EQ(mine.get<int32_t>("P", "kept"), 2);
    mine.write_held(); // nothing held: nothing written
    read.use_file(file);
    EXPECT_EQ(read.get<int32_t>("P", "kept"), 2);
}

TEST(PreferenceSuite, ARealThatIsNotFiniteIsRefused)
{
    TempFolder folder;
    PreferenceHost p;
    p.host.preferences.use_file(folder / "prefs");
    const double inf = std::numeric_limits<double>::infinity();
    // The reader skips lines with inf or nan, so such a value would be lost on the next start; it
    // is refused on the way in instead.
    for (double value : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(p.suite->PutRealPreference("P", "gap", value), kHostBadParameterErr);
        EXPECT_FALSE(p.host.preferences.contains("P", "gap"));
    }
    EXPECT_FALSE(p.host.preferences.write_failure()) << "a refused value is no failed write";
    // Called directly, the store throws invalid_argument and not PreferencesError, which keeps a
    // bad value apart from a file that cannot be written.
    EXPECT_THROW(p.host.preferences.put("P", "gap", inf), std::invalid_argument);

    // Large but finite: far beyond a float's range of about 3.4e38, it must still come back
    // exactly from the file's text.
    EXPECT_EQ(p.suite->PutRealPreference("P", "gap", 1e300), kHostNoErr);
    simhost::Preferences again;
    again.use_file(folder / "prefs");
    EXPECT_EQ(again.get<double>("P", "gap"), 1e300);
}

} // namespace
