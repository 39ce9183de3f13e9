// The one-step replacement the settings file's Save ends with: the place
// holds the old file or the new one, whole, whatever happens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "params/replace_file.h"
#include "tests/support/text_files.h"

using testing_support::read_file;
using testing_support::TempFolder;
using testing_support::write_file;

namespace {

struct TwoFiles {
    TempFolder folder;
    std::string written = (folder / "job.klw.saving").string();
    std::string path = (folder / "job.klw").string();
};

TEST(ReplaceFile, TakesThePlaceOfAnExistingFile)
{
    TwoFiles f;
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
    EXPECT_NE(replace_file(f.written.c_str(), f.path.c_str()), 0) << "nothing was written";
    EXPECT_EQ(read_file(f.path), "old");

    const std::string elsewhere = (f.folder / "no such folder" / "job.klw").string();
    write_file(f.written, "new");
    EXPECT_NE(replace_file(f.written.c_str(), elsewhere.c_str()), 0);
    EXPECT_EQ(read_file(f.written), "new");
    EXPECT_EQ(read_file(f.path), "old");
}

} // namespace
