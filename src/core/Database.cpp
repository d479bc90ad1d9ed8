#include "core/Database.h"

#include "base/Console.h"
#include "core/FileText.h"
#include "core/SaveTextParser.h"
#include "platform/FileStore.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace numbleap {

namespace {

bool onlyBlanks(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
}

// The flat rule: exactly the shape's keys in its order, saved values where present.
Json normalizeFlat(const Json& saved, const Json& shape) {
    Json result = Json::object();
    if (!shape.is_object()) {
        console::printLine("A file's shape must be a dictionary, not a " +
                           std::string(shape.type_name()));
        return result;
    }
    for (const auto& [key, defaultValue] : shape.items()) {
        result[key] = saved.contains(key) ? saved.at(key) : defaultValue;
    }
    return result;
}

} // namespace

Database::Database(std::filesystem::path dataDirectory)
    : dataDirectory_(std::move(dataDirectory)) {}

Database::~Database() {
    flush();
}

std::filesystem::path Database::namedFilePath(std::string_view fileName) const {
    return dataDirectory_ / (std::string(fileName) + ".json");
}

Json Database::readJsonFile(const std::filesystem::path& fileName, const Json& defaultVal) {
    noteFinishedSaves();
    if (leftAlone_.contains(fileName)) {
        return defaultVal;
    }
    writer_.waitFor(fileName);
    if (!FileStore::hasEntry(fileName)) {
        // A missing file is left behind empty, and an empty file means the defaults.
        FileStore::createEmpty(fileName);
        return defaultVal;
    }
    std::string whyNot;
    const std::optional<std::string> text = FileStore::readWhole(fileName, &whyNot);
    if (!text) {
        setAside(fileName, "cannot be read (" + whyNot + ")");
        return defaultVal;
    }
    if (onlyBlanks(*text)) {
        return defaultVal;
    }
    std::optional<Json> value = SaveTextParser::parse(*text);
    if (!value) {
        setAside(fileName, "is not valid JSON");
        return defaultVal;
    }
    return std::move(*value);
}

bool Database::writeJsonFile(const std::filesystem::path& fileName, const Json& data) {
    noteFinishedSaves();
    if (leftAlone_.contains(fileName)) {
        return false;
    }
    writer_.waitFor(fileName);
    return noteWrite(fileName, FileStore::writeWholeAtomically(fileName, fileText(data) + "\n"));
}

void Database::saveJsonFile(const std::filesystem::path& fileName, const Json& data) {
    saveFileText(fileName, fileText(data) + "\n");
}

void Database::saveFileText(const std::filesystem::path& fileName, std::string text) {
    noteFinishedSaves();
    if (!leftAlone_.contains(fileName)) {
        writer_.write(fileName, std::move(text));
    }
}

void Database::save(std::string_view fileName, const Json& data) {
    saveJsonFile(namedFilePath(fileName), data);
}

bool Database::flush() {
    writer_.flush();
    return noteFinishedSaves();
}

bool Database::noteFinishedSaves() {
    bool allWritten = true;
    for (const FileWriter::Finished& save : writer_.takeFinished()) {
        allWritten = noteWrite(save.path, save.outcome) && allWritten;
    }
    return allWritten;
}

bool Database::noteWrite(const std::filesystem::path& fileName, const FileStore::Outcome& outcome) {
    if (outcome) {
        failingSaves_.erase(fileName);
        return true;
    }
    // A folder that cannot be written fails every save; the player hears it once.
    const bool firstFailure = failingSaves_.empty();
    failingSaves_.insert(fileName);
    if (firstFailure) {
        console::printLine("Could not save " + fileName.string() + " (" + outcome.error +
                           "); the old file is kept, and the game goes on without saving");
        fileNotice.emit({fileName, "Progress not saved",
                         "The game cannot save " + fileName.filename().string() +
                             ". It goes on, but what you change now may not be kept."});
    }
    return false;
}

bool Database::exists(const std::filesystem::path& fileName) {
    writer_.waitFor(fileName);
    return FileStore::hasEntry(fileName);
}

bool Database::deleteFile(const std::filesystem::path& fileName) {
    writer_.waitFor(fileName);
    if (!FileStore::hasEntry(fileName)) {
        return true;
    }
    const FileStore::Outcome outcome = FileStore::remove(fileName);
    if (!outcome) {
        console::printLine("Could not delete " + fileName.string() + " (" + outcome.error + ")");
    }
    return outcome.ok;
}

Json Database::readObj(std::string_view fileName, const Json& shape) {
    const std::filesystem::path path = namedFilePath(fileName);
    Json saved = readJsonFile(path, Json::object());
    if (!saved.is_object()) {
        setAside(path, "does not hold a dictionary");
        saved = Json::object();
    }
    return normalizeFlat(saved, shape);
}

Json Database::readArr(std::string_view fileName, const Json& shape, std::size_t maxCount) {
    const std::filesystem::path path = namedFilePath(fileName);
    Json saved = readJsonFile(path, Json::array());
    Json result = Json::array();
    const bool listOfDictionaries =
        saved.is_array() && std::all_of(saved.begin(), saved.end(),
                                        [](const Json& element) { return element.is_object(); });
    if (!listOfDictionaries) {
        setAside(path, "does not hold a list of dictionaries");
        return result;
    }
    if (saved.size() > maxCount) {
        cutLongList(path, saved, maxCount);
    }
    for (const Json& element : saved) {
        result.push_back(normalizeFlat(element, shape));
    }
    return result;
}

bool Database::write(std::string_view fileName, const Json& data) {
    return writeJsonFile(namedFilePath(fileName), data);
}

void Database::setAside(const std::filesystem::path& fileName, std::string_view reason) {
    const std::string name = fileName.filename().string();
    const std::optional<std::filesystem::path> aside = FileStore::renameAside(fileName, ".corrupt");
    if (!aside) {
        leftAlone_.insert(fileName);
        console::printLine("Damaged file " + fileName.string() + " " + std::string(reason) +
                           " and cannot be kept aside; using defaults without saving it");
        fileNotice.emit({fileName, "Save left untouched",
                         name + " could not be read or moved aside. The game goes on with fresh "
                                "data, without saving over it."});
        return;
    }
    console::printLine("Damaged file " + fileName.string() + " " + std::string(reason) +
                       "; kept aside as " + aside->filename().string() + ", using defaults");
    fileNotice.emit({fileName, "Damaged save kept aside",
                     name + " could not be read. It was kept aside and the game goes on with "
                            "fresh data."});
}

void Database::cutLongList(const std::filesystem::path& fileName, Json& list,
                           std::size_t maxCount) {
    const std::string name = fileName.filename().string();
    const std::string kept = std::to_string(maxCount);
    const std::string counts = " holds " + std::to_string(list.size()) +
                               " entries, more than the " + kept + " the game holds";
    const std::optional<std::filesystem::path> copy = FileStore::copyAside(fileName, ".corrupt");
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(maxCount), list.end());
    if (!copy) {
        leftAlone_.insert(fileName);
        console::printLine(fileName.string() + counts +
                           ", and cannot be copied aside; using the first " + kept +
                           " without saving it");
        fileNotice.emit({fileName, "Save left untouched",
                         name +
                             " holds more than the game can show and could not be copied "
                             "aside. The game goes on with the first " +
                             kept + ", without saving over it."});
        return;
    }
    console::printLine(fileName.string() + counts + "; kept whole as " + copy->filename().string() +
                       ", the file now holds the first " + kept);
    fileNotice.emit({fileName, "Save kept aside whole",
                     name + " holds more than the game can show. The game goes on with the first " +
                         kept + ", and the whole file is kept as " + copy->filename().string() +
                         "."});
    // Written at once, so that the next start neither copies nor warns again.
    writeJsonFile(fileName, list);
}

} // namespace numbleap
