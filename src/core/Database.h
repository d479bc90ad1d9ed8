#pragma once

#include "base/Signal.h"
#include "core/JsonValues.h"
#include "platform/FileWriter.h"

#include <cstddef>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <string_view>

namespace numbleap {

// Reads and writes the game's JSON files. Every file is one line of compact JSON and a newline;
// every write is atomic, so a crash leaves the old or the new content. A file that cannot be
// read or understood is renamed aside (<name>.corrupt) and its reader goes on with defaults;
// where it cannot be renamed, it is never written over during this run.
// The game's saves are queued on a save thread (save, saveJsonFile) and written in the order they
// were made; every read, existence test and deletion of a file through this object first waits
// for the file's queued saves, so it sees what was last saved.
class Database {
public:
    // What the player is told about a file, once: a damaged one kept aside, a long one copied
    // aside, one left alone and not saved, or saves that fail.
    struct FileNotice {
        std::filesystem::path path;
        std::string title;
        std::string description;
    };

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
    // missing (a missing file is created empty). Text that is not JSON, and anything there that
    // cannot be read (no permission, a pipe, a device), is set aside.
    Json readJsonFile(const std::filesystem::path& fileName, const Json& defaultVal = nullptr);
    // Replaces the file at a full path with data; false when the disk refused, in which case the
    // old file is left as it was, or when the file is one not to be written over. The first
    // failure after saves that worked gives one console line and one notice; later ones are
    // silent, so that a folder that cannot be written is not reported at every save.
    bool writeJsonFile(const std::filesystem::path& fileName, const Json& data);

    // The named file fileName.json of the data directory as a dictionary normalised flat
    // against shape; anything but a dictionary is set aside and gives the shape's defaults.
    Json readObj(std::string_view fileName, const Json& shape);
    // The named file as a list of dictionaries, each normalised flat against shape; anything
    // but a list of dictionaries is set aside and gives an empty list. A list longer than
    // maxCount gives its first maxCount dictionaries, once the whole file has been copied aside;
    // the file then holds those alone.
    Json readArr(std::string_view fileName, const Json& shape,
                 std::size_t maxCount = std::numeric_limits<std::size_t>::max());
    bool write(std::string_view fileName, const Json& data);

    // Queue data for the file at a full path, or for the named file, and return at once. A
    // queued save that fails is told, as writeJsonFile tells it, at the next call to this object.
    void saveJsonFile(const std::filesystem::path& fileName, const Json& data);
    void save(std::string_view fileName, const Json& data);
    // Queues text already in the text form (fileText and a newline) for the file at a full path.
    void saveFileText(const std::filesystem::path& fileName, std::string text);
    // Returns once every queued save is written; false when one failed since the last call.
    bool flush();

    // Whether anything is at the full path, once its queued saves are written.
    bool exists(const std::filesystem::path& fileName);
    // Deletes the file at the full path once its queued saves are written; a missing file is no
    // failure. False, with one console line, when it cannot be deleted.
    bool deleteFile(const std::filesystem::path& fileName);
    // Renames a file whose content cannot be used aside, with one console line and one notice;
    // the caller goes on with defaults. When it cannot be renamed, it is never saved over.
    void setAside(const std::filesystem::path& fileName, std::string_view reason);

    const std::filesystem::path& dataDirectory() const { return dataDirectory_; }
    std::filesystem::path namedFilePath(std::string_view fileName) const;

    Signal<const FileNotice&> fileNotice;

private:
    // What a write came to: true when it worked. The first failure after saves that worked gives
    // one console line and one notice.
    bool noteWrite(const std::filesystem::path& fileName, const FileStore::Outcome& outcome);
    // Notes the saves the save thread has finished; false when one of them failed.
    bool noteFinishedSaves();
    // Copies the file of a list longer than the game holds aside whole, then cuts the list to
    // its first maxCount entries and saves that; when the copy fails, the file is never saved.
    void cutLongList(const std::filesystem::path& fileName, Json& list, std::size_t maxCount);

    std::filesystem::path dataDirectory_;
    // Files that could be neither used nor moved: the game plays on without saving them.
    std::set<std::filesystem::path> leftAlone_;
    // Files whose last save failed.
    std::set<std::filesystem::path> failingSaves_;
    FileWriter writer_;
};

} // namespace numbleap
