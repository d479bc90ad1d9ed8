/*
 * Exercises the file helpers on a real disk: whole-file writes and reads, creation, removal and
 * moving a file aside, then the resolving of a data folder and the reading of today's date. Each
 * test that touches the disk works in a temporary folder of its own, so the tests share no files
 * and can run in any order. Outcomes are tested as booleans, and a failed one also carries a text
 * that says why.
 */
#include "platform/FileStore.h"

#include "platform/DataDirectory.h"
#include "platform/Date.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace numbleap {
namespace {

TEST(FileStore, WholeFileRoundTrip) {
    test::TempDir dir;
    const auto path = dir / "a.json";
    EXPECT_FALSE(FileStore::exists(path));
    // A missing file reads as no value, which differs from the empty string that an existing empty
    // file gives further down.
    EXPECT_FALSE(FileStore::readWhole(path));
    ASSERT_TRUE(FileStore::writeWholeAtomically(path, "one\n"));
    ASSERT_TRUE(FileStore::writeWholeAtomically(path, "two"));
    EXPECT_EQ(FileStore::readWhole(path), "two");
    EXPECT_FALSE(FileStore::exists(dir / "a.json.tmp"));

    // Creating an empty file leaves an existing one alone.
    ASSERT_TRUE(FileStore::createEmpty(path));
    EXPECT_EQ(FileStore::readWhole(path), "two");
    ASSERT_TRUE(FileStore::createEmpty(dir / "b.json"));
    EXPECT_EQ(FileStore::readWhole(dir / "b.json"), "");

    EXPECT_TRUE(FileStore::remove(path));
    EXPECT_FALSE(FileStore::exists(path));
    EXPECT_FALSE(FileStore::remove(path));
    EXPECT_FALSE(FileStore::readWhole(dir.path()));
}

TEST(FileStore, FailuresSayWhy) {
    test::TempDir dir;
    ASSERT_TRUE(FileStore::writeWholeAtomically(dir / "file", "x"));
    // "file" is a regular file, so nothing can be created beneath it, and the error has to name
    // the path that failed.
    const FileStore::Outcome outcome =
        FileStore::writeWholeAtomically(dir / "file" / "inside", "y");
    EXPECT_FALSE(outcome);
    EXPECT_NE(outcome.error.find("inside"), std::string::npos);
    EXPECT_FALSE(FileStore::createEmpty(dir / "missing" / "x"));
}

// A file written over a pipe, a device or a folder of the same name (a backup sent to
// /dev/full, say) would take its place; such a name is refused and left as it was.
TEST(FileStore, WritingOverSomethingThatIsNoFileIsRefused) {
    test::TempDir dir;
    const auto pipe = dir / "pipe";
    // Opening a pipe for writing blocks until a reader comes, so a write that merely opened it
    // would hang here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto folder = dir / "folder";
    std::filesystem::create_directory(folder);
    for (const auto& path : {pipe, folder}) {
        const FileStore::Outcome outcome = FileStore::writeWholeAtomically(path, "x");
        EXPECT_FALSE(outcome) << path;
        EXPECT_NE(outcome.error.find("not a regular file"), std::string::npos) << outcome.error;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(FileStore::exists(dir / "pipe.tmp"));
}

TEST(FileStore, RenameAsideNeverOverwrites) {
    test::TempDir dir;
    const auto path = dir / "s.json";
    // The expected name doubles as the content, which shows that the file moved is the one just
    // written. By the third round ".corrupt" and ".corrupt.1" are taken, so ".corrupt.2" is next.
    for (const char* expected : {"s.json.corrupt", "s.json.corrupt.1", "s.json.corrupt.2"}) {
        ASSERT_TRUE(FileStore::writeWholeAtomically(path, expected));
        const auto aside = FileStore::renameAside(path, ".corrupt");
        ASSERT_TRUE(aside);
        EXPECT_EQ(aside->filename(), expected);
        EXPECT_EQ(FileStore::readWhole(*aside), expected);
        EXPECT_FALSE(FileStore::exists(path));
    }
    EXPECT_FALSE(FileStore::renameAside(path, ".corrupt"));
}

TEST(DataDirectory, RequestedFolderIsCreated) {
    test::TempDir dir;
    // Neither level exists yet, so both have to be made.
    const auto requested = dir / "saves" / "deeper";
    EXPECT_EQ(DataDirectory::resolve(requested.string()), requested);
    EXPECT_TRUE(std::filesystem::is_directory(requested));
}

TEST(Date, TodayIsACalendarDay) {
    const Date today = Date::today();
    EXPECT_GE(today.year, 2024);
    EXPECT_GE(today.month, 1);
    EXPECT_LE(today.month, 12);
    EXPECT_GE(today.day, 1);
    EXPECT_LE(today.day, 31);
}

} // namespace
} // namespace numbleap
