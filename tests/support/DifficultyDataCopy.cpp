/*
 * Copies two shipped difficulty files into a temporary folder, does one damage from a fixed table
 * to them and remembers the folder's state right after. A test then runs its code on the folder
 * and calls untouched(), which takes a second snapshot and compares the two. Construction copies,
 * dates, damages and records in that order, because a snapshot taken any earlier would count the
 * damage itself as a change.
 */
#include "support/DifficultyDataCopy.h"

#include <chrono>
#include <fstream>
#include <string>

namespace numbleap::test {

namespace {

namespace fs = std::filesystem;

constexpr fs::perms WRITE_PERMISSIONS =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

void dateAnHourBack(const fs::path& path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

} // namespace

// Keeps a reference to the damage, which must outlive this object; the entries of
// difficultyDamages() do. The snapshot is the last member, so root_ already exists when damaged()
// fills it.
DifficultyDataCopy::DifficultyDataCopy(const DifficultyDamage& damage)
    : damage_(damage), afterDamage_(damaged(damage)) {}

FolderSnapshot DifficultyDataCopy::damaged(const DifficultyDamage& damage) const {
    const fs::path shipped = fs::path(NUMBLEAP_SOURCE_DIR) / "assets" / "data";
    fs::create_directory(folder());
    for (const char* name : {"difficulty-map.json", "difficulty-presets.json"}) {
        fs::copy_file(shipped / name, file(name));
        dateAnHourBack(file(name));
    }
    damage.apply(*this);
    return FolderSnapshot(folder());
}

// Runs before root_ is destroyed, which is when the folder gets deleted. Errors are swallowed
// because a destructor must not throw.
DifficultyDataCopy::~DifficultyDataCopy() {
    std::error_code ignored;
    fs::permissions(folder(), fs::perms::owner_all, fs::perm_options::add, ignored);
}

std::string DifficultyDataCopy::faultLine() const {
    return file(damage_.file).string() + ": " + damage_.fault;
}

::testing::AssertionResult DifficultyDataCopy::untouched() const {
    const FolderSnapshot now(folder());
    if (now == afterDamage_) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << damage_.what << ": the folder now holds " << now.names();
}

// The stream closes at the end of its statement; a write after the dating would bring the date
// back to now.
void DifficultyDataCopy::replace(std::string_view name, std::string_view text) const {
    std::ofstream(file(name), std::ios::binary | std::ios::trunc) << text;
    dateAnHourBack(file(name));
}

// The folder is locked too, since a writable folder would still let a read-only file be deleted or
// replaced by a rename.
void DifficultyDataCopy::makeReadOnly(std::string_view name) const {
    fs::permissions(file(name), WRITE_PERMISSIONS, fs::perm_options::remove);
    fs::permissions(folder(), WRITE_PERMISSIONS, fs::perm_options::remove);
}

// The list is static, so references to its entries stay valid until the program ends.
const std::vector<DifficultyDamage>& difficultyDamages() {
    constexpr const char* MAP = "difficulty-map.json";
    constexpr const char* PRESETS = "difficulty-presets.json";
    static const std::vector<DifficultyDamage> damages = {
        {"a typo in a hand edit", MAP,
         [](const DifficultyDataCopy& data) {
             // The comma at column 33 calls for another key, so the parser stops at the brace in
             // column 34.
             data.replace(MAP, "{\"beginner\": {\"0\": \"first-steps\",}}\n");
         },
         "not valid JSON: parse error at line 1, column 34"},
        {"missing", PRESETS, [](const DifficultyDataCopy& data) { fs::remove(data.file(PRESETS)); },
         "no such file"},
        {"empty", MAP, [](const DifficultyDataCopy& data) { data.replace(MAP, ""); },
         "not valid JSON"},
        {"a list", PRESETS, [](const DifficultyDataCopy& data) { data.replace(PRESETS, "[]"); },
         "holds an array, not a dictionary"},
        {"a folder in its place", MAP,
         [](const DifficultyDataCopy& data) {
             // The file has to go first, as a folder cannot be created under a name that a file
             // holds.
             fs::remove(data.file(MAP));
             fs::create_directory(data.file(MAP));
         },
         "cannot be read"},
        {"read-only and damaged", MAP,
         [](const DifficultyDataCopy& data) {
             // Written before the permissions go, or the text could not be stored.
             data.replace(MAP, "{\"beginner\": ");
             data.makeReadOnly(MAP);
         },
         "not valid JSON"},
        {"read-only and sound", PRESETS,
         [](const DifficultyDataCopy& data) { data.makeReadOnly(PRESETS); }, ""},
    };
    return damages;
}

} // namespace numbleap::test
