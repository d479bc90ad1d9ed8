#pragma once

#include "support/FolderSnapshot.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap::test {

class DifficultyDataCopy;

// One way a hand edit or a broken install leaves a difficulty file.
struct DifficultyDamage {
    const char* what;
    const char* file;
    std::function<void(const DifficultyDataCopy&)> apply;
    // What the one line of the fault says after the file's path; empty: the file is sound.
    const char* fault;

    bool sound() const { return std::string_view(fault).empty(); }
};

// A typo, a missing file, an empty one, a list, a folder in its place, a read-only damaged file,
// and a read-only sound one.
const std::vector<DifficultyDamage>& difficultyDamages();

// A copy of the shipped difficulty data in an assets folder of its own (root()/data), with one
// damage done to it. The copies are dated an hour back, so that a rewrite shows in their dates.
class DifficultyDataCopy {
public:
    explicit DifficultyDataCopy(const DifficultyDamage& damage);
    DifficultyDataCopy(const DifficultyDataCopy&) = delete;
    DifficultyDataCopy& operator=(const DifficultyDataCopy&) = delete;
    // Makes the folder writable again, so that it can be removed.
    ~DifficultyDataCopy();

    const std::filesystem::path& root() const { return root_.path(); }
    std::filesystem::path folder() const { return root() / "data"; }
    std::filesystem::path file(std::string_view name) const { return folder() / name; }

    // How the line that reports the damage starts: the damaged file's path and what is wrong.
    std::string faultLine() const;
    // Success while the folder holds what it held right after the damage, to the byte and date.
    ::testing::AssertionResult untouched() const;

    // Gives the file the text, dated an hour back like the copies.
    void replace(std::string_view name, std::string_view text) const;
    // Takes away the write permissions of the file and of the folder.
    void makeReadOnly(std::string_view name) const;

private:
    FolderSnapshot damaged(const DifficultyDamage& damage) const;

    TempDir root_;
    const DifficultyDamage& damage_;
    FolderSnapshot afterDamage_;
};

} // namespace numbleap::test
