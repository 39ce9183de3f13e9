// A file that replaces its target only when complete: the target is the
// old file or the new one, whole, however the writing ends, and no
// temporary file is left behind after anything but SIGKILL.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/format_error.h"
#include "formats/out/replacement_file.h"
#include "formats/out/temporary_files.h"
#include "formats/out/write_file.h"
#include "raster_files.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a lost target fails the comparisons
// with its old text.
std::string slurp(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the text is in the file before
// the next step looks at it.
void put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The temporaries left in folder: every name that holds the mark.
std::vector<std::string> leftovers(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(formats::kTemporaryMark) != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

// Runs body in a child process; answers its wait status.
int in_child(const std::function<void()>& body)
{
    // Limits, signal settings and deaths stay in the child. It leaves through _exit, so neither
    // the test framework's exit work nor static destructors run twice; 3 means an exception
    // escaped, and the raw status lets the caller tell an exit from a signal.
    const pid_t pid = fork();
    if (pid == 0) {
        try {
            body();
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Each test starts with an old plate in a folder named after the test, so whatever leftovers finds
// there was made by that test.
class ReplacementFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = formats_test::scratch_folder(testing::UnitTest::GetInstance()->current_test_info()->name());
        target_ = folder_ / "plate.pdf";
        put(target_, "the old plate");
    }
    fs::path folder_, target_;
};

} // namespace

TEST_F(ReplacementFileTest, TheTargetIsTheOldFileUntilTheNewOneIsInPlace)
{
    formats::ReplacementFile file(target_);
    file.stream() << "the new plate, longer than the old one";
    EXPECT_EQ(slurp(target_), "the old plate");
    file.finish();
    // Finishing completes the temporary but does not rename it: the old text is still under the
    // target's name, with exactly one temporary beside it.
    EXPECT_EQ(slurp(target_), "the old plate");
    EXPECT_EQ(leftovers(folder_).size(), 1u);
    file.put_in_place();
    EXPECT_EQ(slurp(target_), "the new plate, longer than the old one");
    EXPECT_EQ(file.size(), 38u);
    EXPECT_TRUE(leftovers(folder_).empty());
}

TEST_F(ReplacementFileTest, AWriteThatFailsLeavesTheOldFileAndNoTemporary)
{
    // A writer that throws halfway, and one that runs past the file size
    // limit (a full disk gives the same: a write refused).
    EXPECT_THROW(formats::write_file(target_,
                                     [](std::ostream& out) {
                                         out << std::string(200000, 'x');
                                         throw formats::FormatError("the writer gave up");
                                     }),
                 formats::FormatError);
    EXPECT_EQ(slurp(target_), "the old plate");
    EXPECT_TRUE(leftovers(folder_).empty());

    const int status = in_child([&] {
        // By default SIGXFSZ would kill the child at the limit. Ignored, it lets the write fail
        // with an error that the code under test has to report.
        signal(SIGXFSZ, SIG_IGN);
        // 300000 bytes are written against a limit of 100000, so the write cannot complete.
        const rlimit limit{100000, 100000};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            formats::write_file(target_, [](std::ostream& out) { out << std::string(300000, 'y'); });
        } catch (const formats::FormatError& e) {
            // The message names the file and the system's reason.
            const std::string what = e.what();
            // 7 is the expected message and 8 another one; a write that wrongly succeeds ends the
            // child with 0, and a different exception with 3.
            _exit(what.find("plate.pdf: cannot write the file: File too large") != std::string::npos ? 7 : 8);
        }
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_EQ(slurp(target_), "the old plate");
    EXPECT_TRUE(leftovers(folder_).empty());
}

TEST_F(ReplacementFileTest, AnEndingSignalRemovesTheTemporary)
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        const int status = in_child([&] {
            // SIGQUIT dumps core by default; a limit of zero keeps core files out of the test run.
            const rlimit no_core{0, 0};
            setrlimit(RLIMIT_CORE, &no_core);
            formats::ReplacementFile file(target_);
            file.stream() << std::string(100000, 'z');
            // The flush pushes the text out of the stream before the signal comes, so the
            // temporary has content when it must be removed.
            file.stream().flush();
            // The signal ends the child here, before the destructor of file can run, so the
            // removal has to come from the signal handling. Were the signal swallowed, the child
            // would exit with 0 and the WIFSIGNALED check would fail.
            raise(signal);
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << signal;
        EXPECT_EQ(WTERMSIG(status), signal) << "the run still ends as the signal says";
        EXPECT_EQ(slurp(target_), "the old plate");
        EXPECT_TRUE(leftovers(folder_).empty()) << signal;
    }
}

TEST_F(ReplacementFileTest, ASignalWhileFilesArePutInPlaceWaitsForTheWholeSet)
{
    const fs::path second = folder_ / "plate.svg";
    put(second, "the old picture");
    const int status = in_child([&] {
        // Both files are finished before either is renamed, so only the renames remain when the
        // signal arrives.
        std::vector<std::unique_ptr<formats::ReplacementFile>> files;
        for (const fs::path& target : {target_, second}) {
            files.push_back(std::make_unique<formats::ReplacementFile>(target));
            files.back()->stream() << "new " << target.filename().string();
            files.back()->finish();
        }
        // The signal comes after the first rename.
        formats::put_all_in_place(files, [](const formats::ReplacementFile&) { raise(SIGTERM); });
        // Reached only if the signal was lost. The checks below want both: a child that died of
        // the signal, and two targets that are already new.
        _exit(0);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(slurp(target_), "new plate.pdf");
    EXPECT_EQ(slurp(second), "new plate.svg");
    EXPECT_TRUE(leftovers(folder_).empty());
}

TEST_F(ReplacementFileTest, KeepsTheOldFilesModeAndWritesThroughALink)
{
    // 0640 differs from the 0644 a new file gets under the common umask of 022, so a mode that was
    // not carried over shows.
    chmod(target_.c_str(), 0640);
    const fs::path link = folder_ / "latest.pdf";
    // The link is relative and resolves within its own folder. A rename onto the link itself would
    // turn it into a plain file and leave plate.pdf with the old text.
    fs::create_symlink("plate.pdf", link);
    formats::write_file(link, [](std::ostream& out) { out << "through the link"; });
    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
    EXPECT_EQ(slurp(target_), "through the link");
    struct stat written {};
    stat(target_.c_str(), &written);
    // The mask drops the file type bits and keeps the permissions with the setuid, setgid and
    // sticky bits.
    EXPECT_EQ(written.st_mode & 07777, 0640u);

    // A new file gets what the umask leaves of rw-rw-rw-.
    const mode_t mask = umask(027);
    // 0666 without the bits of 027 is 0640.
    formats::write_file(folder_ / "new.pdf", [](std::ostream& out) { out << "new"; });
    // The umask belongs to the whole process, so it is put back before later tests create files.
    umask(mask);
    stat((folder_ / "new.pdf").c_str(), &written);
    EXPECT_EQ(written.st_mode & 07777, 0640u);
}

TEST_F(ReplacementFileTest, AFolderIsNoTarget)
{
    fs::create_directory(folder_ / "plates.pdf");
    try {
        // The refusal is expected from the constructor, before anything is written; the last check
        // makes sure that it leaves no temporary behind either.
        formats::ReplacementFile file(folder_ / "plates.pdf");
        FAIL() << "a folder was taken for a file";
    } catch (const formats::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("plates.pdf: is a folder"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(leftovers(folder_).empty());
}
