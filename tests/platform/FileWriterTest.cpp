/*
 * Exercises a writer that queues whole-file writes and reports failures later. The tests queue
 * texts, then wait for one file, flush everything or let the writer go out of scope, and only then
 * read the files back. Failures are gathered along the way and handed over by takeFailures.
 */
#include "platform/FileWriter.h"

#include "platform/FileStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace numbleap {
namespace {

// A file that can't be read gives "(missing)", so a comparison fails with a readable text.
std::string textOf(const std::filesystem::path& path) {
    return FileStore::readWhole(path).value_or("(missing)");
}

TEST(FileWriter, AWaitedFileHoldsItsNewestText) {
    test::TempDir dir;
    FileWriter writer;
    for (int round = 0; round < 200; ++round) {
        writer.write(dir / "a.json", "a" + std::to_string(round));
        writer.write(dir / "b.json", "b" + std::to_string(round));
        // Two texts per round go to the same file, so after round 199 it must hold "b199!" and not
        // "b199".
        writer.write(dir / "b.json", "b" + std::to_string(round) + "!");
    }
    writer.waitFor(dir / "b.json");
    EXPECT_EQ(textOf(dir / "b.json"), "b199!");
    // Written in turn: a's last write came before b's.
    EXPECT_EQ(textOf(dir / "a.json"), "a199");
    EXPECT_FALSE(FileStore::exists(dir / "a.json.tmp"));
    // A file that nothing was queued for is not waited for.
    writer.waitFor(dir / "other.json");
    EXPECT_TRUE(writer.takeFailures().empty());
}

TEST(FileWriter, EndingFinishesEveryWrite) {
    test::TempDir dir;
    {
        // The inner scope destroys the writer before the files are read, with no wait or flush, so
        // its destructor alone has to finish the queue.
        FileWriter writer;
        for (int file = 0; file < 20; ++file) {
            writer.write(dir / (std::to_string(file) + ".json"), std::to_string(file));
        }
    }
    for (int file = 0; file < 20; ++file) {
        EXPECT_EQ(textOf(dir / (std::to_string(file) + ".json")), std::to_string(file));
    }
}

TEST(FileWriter, FailedWritesAreToldOnceAndLeaveTheOldFile) {
    test::TempDir dir;
    ASSERT_TRUE(FileStore::writeWholeAtomically(dir / "plain", "x"));
    ASSERT_TRUE(FileStore::writeWholeAtomically(dir / "kept.json", "old"));
    // A folder occupies the temporary name, which makes the write of kept.json fail while its old
    // text stays in place.
    std::filesystem::create_directory(dir / "kept.json.tmp");
    FileWriter writer;
    writer.write(dir / "plain" / "inside.json", "y");
    writer.write(dir / "kept.json", "new");
    writer.write(dir / "fine.json", "z");
    writer.flush();
    const std::vector<FileWriter::Failure> failures = writer.takeFailures();
    // Failures come in the order the writes were queued, and the third write still succeeds after
    // two failed ones.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].path, dir / "plain" / "inside.json");
    EXPECT_EQ(failures[1].path, dir / "kept.json");
    EXPECT_FALSE(failures[1].error.empty());
    EXPECT_EQ(textOf(dir / "kept.json"), "old");
    EXPECT_EQ(textOf(dir / "fine.json"), "z");
    EXPECT_TRUE(writer.takeFailures().empty());
}

} // namespace
} // namespace numbleap
