#pragma once

#include "base/Signal.h"
#include "core/JsonValues.h"
#include "platform/FileWriter.h"

#include <filesystem>
#include <string_view>

namespace numbleap {

// Reads and writes the game's JSON files. Every file is one line of compact JSON and a newline;
// every write is atomic, so a crash leaves the old or the new content. A file that cannot be
// understood is renamed aside (<name>.corrupt) and its reader goes on with defaults.
// The game's saves are queued on a save thread (save, saveJsonFile) and written in the order they
// were made; every read, existence test and deletion of a file through this object first waits
// for the file's queued writes, so it sees what was last saved.
class Database {
public:
    // The named files that go through readObj, readArr and write.
    struct FileNames {
        static constexpr std::string_view PROFILES = "profiles";
        static constexpr std::string_view SAVEGAME = "savegame";
    };
    static constexpr FileNames FILES{};

    explicit Database(std::filesystem::path dataDirectory);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    // Finishes every queued save.
    ~Database();

    // The parsed value of any kind at a full path, or defaultVal when the file is empty or
    // missing (a missing file is created empty). Text that is not JSON is set aside.
    Json readJsonFile(const std::filesystem::path& fileName, const Json& defaultVal = nullptr);
    // Replaces the file at a full path with data; false (and one console line) when the disk
    // refused, in which case the old file is left as it was.
    bool writeJsonFile(const std::filesystem::path& fileName, const Json& data);

    // The named file fileName.json of the data directory as a dictionary normalised flat
    // against shape; anything but a dictionary is set aside and gives the shape's defaults.
    Json readObj(std::string_view fileName, const Json& shape);
    // The named file as a list of dictionaries, each normalised flat against shape; anything
    // but a list of dictionaries is set aside and gives an empty list.
    Json readArr(std::string_view fileName, const Json& shape);
    bool write(std::string_view fileName, const Json& data);

    // Queue data for the file at a full path, or for the named file, and return at once. A save
    // that fails is reported by one console line at the next call to this object, and the old
    // file is kept.
    void saveJsonFile(const std::filesystem::path& fileName, const Json& data);
    void save(std::string_view fileName, const Json& data);
    // Returns once every queued save is written; false when one of them failed.
    bool flush();

    // Whether a file is at the full path, once its queued saves are written.
    bool exists(const std::filesystem::path& fileName);
    // Deletes the file at the full path once its queued saves are written; a missing file is no
    // failure. False, with one console line, when it cannot be deleted.
    bool deleteFile(const std::filesystem::path& fileName);
    // Renames a file whose content cannot be used aside, with one console line, and publishes
    // damagedFileSetAside; the caller goes on with defaults.
    void setAside(const std::filesystem::path& fileName, std::string_view reason);

    const std::filesystem::path& dataDirectory() const { return dataDirectory_; }
    std::filesystem::path namedFilePath(std::string_view fileName) const;

    // Published with the path of a damaged file once it has been renamed aside.
    Signal<const std::filesystem::path&> damagedFileSetAside;

private:
    // Prints one line for each queued save that failed; false when there was one.
    bool reportFailedSaves();

    std::filesystem::path dataDirectory_;
    FileWriter writer_;
};

} // namespace numbleap
