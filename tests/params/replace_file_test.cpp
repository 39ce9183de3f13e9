// The one-step replacement the settings file's Save ends with: the place
// holds the old file or the new one, whole, whatever happens; and the file
// replaced is the one the user could write, with its permissions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "params/replace_file.h"
#include "tests/support/text_files.h"
#include "tests/support/unprivileged_run.h"

using testing_support::read_file;
using testing_support::TempFolder;
using testing_support::write_file;

namespace {

// The fixture for the tests here. The folder must stay the first member, because the two paths
// below are built from it in declaration order. Neither path exists until a test writes to it, so
// a test decides whether there is an old file. Both names lie in one folder, so a move between
// them stays on one file system.
struct TwoFiles {
    TempFolder folder;
    std::string written = (folder / "job.klw.saving").string();
    std::string path = (folder / "job.klw").string();
};

TEST(ReplaceFile, TakesThePlaceOfAnExistingFile)
{
    TwoFiles f;
    // The old text is the longer one on purpose: writing over it without cutting it off would
    // leave a tail behind the "new".
    write_file(f.path, "old, and longer than the new one");
    write_file(f.written, "new");
    EXPECT_EQ(replace_file(f.written.c_str(), f.path.c_str()), 0);
    EXPECT_EQ(read_file(f.path), "new");
    EXPECT_FALSE(std::filesystem::exists(f.written));
}

TEST(ReplaceFile, MovesTheFileWhereNoneWas)
{
    TwoFiles f;
    write_file(f.written, "new");
    EXPECT_EQ(replace_file(f.written.c_str(), f.path.c_str()), 0);
    EXPECT_EQ(read_file(f.path), "new");
    EXPECT_FALSE(std::filesystem::exists(f.written));
}

// A move that cannot be made must not cost the old file (as removing it
// before the move would).
TEST(ReplaceFile, AFailedMoveAnswersAnErrorAndKeepsTheOldFile)
{
    TwoFiles f;
    write_file(f.path, "old");
    // Nothing has been written at f.written yet, so the move has no source.
    EXPECT_NE(replace_file(f.written.c_str(), f.path.c_str()), 0) << "nothing was written";
    EXPECT_EQ(read_file(f.path), "old");

    // Now the source exists but the target's folder does not. Both files must survive: the new
    // text stays under its own name and the old file is untouched.
    const std::string elsewhere = (f.folder / "no such folder" / "job.klw").string();
    write_file(f.written, "new");
    EXPECT_NE(replace_file(f.written.c_str(), elsewhere.c_str()), 0);
    EXPECT_EQ(read_file(f.written), "new");
    EXPECT_EQ(read_file(f.path), "old");
}

namespace fs = std::filesystem;

// Answers the bare names of what lies in the folder, temporary files included, which is how the
// tests below find leftovers.
std::vector<std::string> names_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, and the callers compare with fixed lists.
    std::sort(names.begin(), names.end());
    return names;
}

// Writes the text in place of path as the Save does; answers the first
// error, 0 when all went well.
int replace_with(const std::string& path, const std::string& text)
{
    ReplacingFile replacing;
    // A refused open leaves nothing to clean up, so its error goes straight back.
    if (int error = open_replacing_file(path.c_str(), &replacing)) return error;
    // Short texts may sit in the stream's buffer, so a write error can also show up later, in the
    // finish, whose answer is passed on. Each way out after a successful open calls either abandon
    // or finish, not both.
    if (std::fputs(text.c_str(), replacing.file) < 0) {
        abandon_replacing_file(&replacing);
        return -1;
    }
    return finish_replacing_file(&replacing);
}

TEST(ReplacingAFile, TheOldFileStaysUntilTheNewOneIsComplete)
{
    TwoFiles f;
    write_file(f.path, "old");
    ReplacingFile first, second;
    // An assertion and not an expectation: the lines below write through the streams these two
    // calls open.
    ASSERT_EQ(open_replacing_file(f.path.c_str(), &first), 0);
    ASSERT_EQ(open_replacing_file(f.path.c_str(), &second), 0);
    EXPECT_STRNE(first.temporary, second.temporary) << "each writer has a temporary file of its own";
    std::fputs("new", first.file);
    std::fputs("other", second.file);
    // Two writers are open and have written, yet the path still reads as before, because their
    // text goes to the temporary files.
    EXPECT_EQ(read_file(f.path), "old");
    abandon_replacing_file(&second);
    // The two names left are job.klw and the first writer's temporary file. This also shows that
    // temporary files are made in the folder of the file they replace.
    EXPECT_EQ(names_in(f.folder.path).size(), 2u) << "the abandoned file is gone";
    EXPECT_EQ(finish_replacing_file(&first), 0);
    EXPECT_EQ(read_file(f.path), "new");
    // The first writer's temporary file has become job.klw, so no second name remains.
    EXPECT_EQ(names_in(f.folder.path), std::vector<std::string>{"job.klw"});
}

TEST(ReplacingAFile, AMoveThatFailsRemovesTheTemporaryFile)
{
    TwoFiles f;
    ReplacingFile replacing;
    // No file is at the path at this moment, and opening succeeds all the same: an old file is not
    // required.
    ASSERT_EQ(open_replacing_file(f.path.c_str(), &replacing), 0);
    std::fputs("new", replacing.file);
    // A folder that holds a file takes the place meanwhile: nothing can replace it.
    fs::create_directory(f.path);
    write_file(fs::path(f.path) / "inside", "");
    // A finish that fails does its own cleaning up. No abandon follows here, and the folder at the
    // path must be the one name left.
    EXPECT_NE(finish_replacing_file(&replacing), 0);
    EXPECT_EQ(names_in(f.folder.path), std::vector<std::string>{"job.klw"});
}

TEST(ReplacingAFile, AFolderAtThePathOrAMissingFolderIsRefused)
{
    TwoFiles f;
    fs::create_directory(f.path);
    // The first path is itself a folder, the second lies in a folder that does not exist. Both are
    // refused at the open, before any text is written.
    for (const std::string& path : {f.path, (f.folder / "no folder" / "job.klw").string()}) {
        SCOPED_TRACE(path);
        ReplacingFile replacing;
        EXPECT_NE(open_replacing_file(path.c_str(), &replacing), 0);
        // After a refusal the stream is null, so there is nothing to write to, finish or abandon.
        EXPECT_EQ(replacing.file, nullptr);
    }
    // Neither attempt left a temporary file, and the missing folder was not created.
    EXPECT_EQ(names_in(f.folder.path), std::vector<std::string>{"job.klw"});
    EXPECT_TRUE(fs::is_directory(f.path));
}

TEST(ReplacingAFile, ALinkIsWrittenThroughToItsFile)
{
    TwoFiles f;
    fs::create_directory(f.folder / "kept");
    write_file(f.folder / "kept" / "real.klw", "old");
    std::error_code error;
    // The link's target is relative, so it counts from the folder that holds the link and not from
    // the working directory. The overload with an error code lets a system that refuses links skip
    // the test instead of throwing.
    fs::create_symlink("kept/real.klw", f.path, error);
    if (error) GTEST_SKIP() << "no links here: " << error.message();
    ASSERT_EQ(replace_with(f.path, "new"), 0);
    // Moving the new file onto the link's own name would have turned the link into a plain file
    // and left real.klw old.
    EXPECT_TRUE(fs::is_symlink(f.path));
    EXPECT_EQ(read_file(f.folder / "kept" / "real.klw"), "new");
    EXPECT_EQ(names_in(f.folder / "kept"), std::vector<std::string>{"real.klw"});

    // A link that names no file yet makes it.
    const std::string dangling = (f.folder / "next.klw").string();
    // The throwing overload will do here, as the first link has shown that links can be made.
    fs::create_symlink("kept/next-real.klw", dangling);
    ASSERT_EQ(replace_with(dangling, "made"), 0);
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(read_file(f.folder / "kept" / "next-real.klw"), "made");
}

#if !defined(_WIN32)
TEST(ReplacingAFile, TheNewFileKeepsTheOldOnesPermissionsAndOwner)
{
    TwoFiles f;
    write_file(f.path, "old");
    // A mode that a fresh file would not usually get: with a umask of 022 it would be 0644.
    // Finding 0640 afterwards means that it was carried over.
    ASSERT_EQ(chmod(f.path.c_str(), 0640), 0);
    // Giving a file to another user normally takes root, so the owner is checked in a run as root
    // and the mode in any run.
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(f.path.c_str(), 65534, 65534), 0) << "a file of another user's";
    }
    ASSERT_EQ(replace_with(f.path, "new"), 0);
    struct stat status;
    ASSERT_EQ(stat(f.path.c_str(), &status), 0);
    // The mask drops the file type and keeps the permission, set-id and sticky bits: a plain
    // file's 0100640 becomes 0640.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(status.st_uid, 65534u);
        EXPECT_EQ(status.st_gid, 65534u);
    }
    EXPECT_EQ(read_file(f.path), "new");
}

// What is written to a pipe (or a device) goes to it: the pipe stays.
TEST(ReplacingAFile, APipeIsWrittenTo)
{
    TwoFiles f;
    ASSERT_EQ(mkfifo(f.path.c_str(), 0644), 0);
    std::string received;
    // Opening a pipe for reading waits for a writer and the other way round, so the two ends need
    // a thread each. The read ends once the writer has closed the pipe.
    std::thread reader([&] { received = read_file(f.path); });
    const int written = replace_with(f.path, "new");
    // The join comes before any check: received belongs to the reader until then, and leaving the
    // test with the thread still joinable would end the program. That is why the result is kept in
    // written and not asserted at once.
    reader.join();
    EXPECT_EQ(written, 0);
    EXPECT_EQ(received, "new");
    EXPECT_TRUE(fs::is_fifo(f.path));
    EXPECT_EQ(names_in(f.folder.path), std::vector<std::string>{"job.klw"});
}

// What a plain write of the file would refuse is refused; what it would do
// is done, in place where the folder takes no new file.
TEST(ReplacingAFile, PermissionsDecideAsForAPlainWrite)
{
    TwoFiles f;
    const fs::path protected_file = f.folder / "protected.klw";
    const fs::path shut = f.folder / "shut";
    write_file(protected_file, "old");
    // No write permission for anyone, the owner included. The mode binds ordinary users but not
    // root, hence the unprivileged run below.
    chmod(protected_file.c_str(), 0444);
    fs::create_directory(shut);
    write_file(shut / "job.klw", "old");
    // Under root the files would belong to root. They are handed over so that the owner's
    // permissions are the ones that count in the unprivileged run.
    if (geteuid() == 0) {
        for (const fs::path& file : {protected_file, shut, shut / "job.klw"})
            ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    }
    // Shut only now, since its file had to be created first. Without write permission no name can
    // be added to the folder or removed from it, while job.klw itself stays writable.
    chmod(shut.c_str(), 0555);

    const auto result = testing_support::run_unprivileged(f.folder.path, [&] {
        bool ok = true;
        // Prints the claim that failed and goes on, so one run reports each of them; the callback
        // hands back a single bool.
        const auto expect = [&](bool holds, const char* what) {
            if (!holds) std::fprintf(stderr, "not so: %s\n", what);
            ok = ok && holds;
        };
        // A rename asks for permission on the folder and not on the file it replaces, so the move
        // alone would not protect this file. The refusal has to come from looking at the file's
        // own mode.
        expect(replace_with(protected_file.string(), "new") != 0, "a write-protected file is refused");
        expect(read_file(protected_file) == "old", "the write-protected file keeps its text");
        expect(replace_with((shut / "job.klw").string(), "new") == 0, "a writable file in a shut folder is written");
        expect(read_file(shut / "job.klw") == "new", "the file in the shut folder holds the new text");
        expect(replace_with((shut / "other.klw").string(), "new") != 0, "a shut folder takes no new file");
        return ok;
    });
    // Opened again before the skip or a failed check can leave the test, because removing the file
    // inside takes write permission on the folder.
    chmod(shut.c_str(), 0755);
    if (result == testing_support::UnprivilegedRun::kCannotDropPrivileges) GTEST_SKIP() << "cannot become nobody";
    EXPECT_EQ(result, testing_support::UnprivilegedRun::kWentAsExpected);
    // No temporary file is left in either folder, neither by the refused writes nor by the one
    // done in place.
    EXPECT_EQ(names_in(f.folder.path), (std::vector<std::string>{"protected.klw", "shut"}));
    EXPECT_EQ(names_in(shut), std::vector<std::string>{"job.klw"});
}
#endif

} // namespace
