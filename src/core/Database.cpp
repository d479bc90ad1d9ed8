/*
 * Loads and saves JSON files, falling back to defaults when a file can't be used. readObj and
 * readArr go through readJsonFile, then check the kind of value and fit each dictionary to the
 * shape. save and saveJsonFile queue finished text on writer_, while write and writeJsonFile write
 * at once. Reads, direct writes and deletions first wait for the file's queued saves, which keeps
 * operations on one path in order. Failures of queued saves surface later, when reportFailedSaves
 * prints them.
 */
#include "core/Database.h"

#include "base/Console.h"
#include "platform/FileStore.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace numbleap {

namespace {

// A whole real is written as a whole number: 2.0 is written 2.
Json withWholeRealsAsIntegers(const Json& value) {
    if (value.is_number_float()) {
        const double real = value.get<double>();
        // The limit stays below the 64-bit maximum of about 9.22e18, because converting a larger
        // real would be undefined. NaN, infinities and larger reals are left as they are, and -0.0
        // becomes 0.
        constexpr double LIMIT = 9.0e18;
        if (std::isfinite(real) && real == std::trunc(real) && std::fabs(real) < LIMIT) {
            return static_cast<std::int64_t>(real);
        }
        return value;
    }
    if (value.is_object()) {
        Json result = Json::object();
        for (const auto& [key, element] : value.items()) {
            result[key] = withWholeRealsAsIntegers(element);
        }
        return result;
    }
    if (value.is_array()) {
        Json result = Json::array();
        for (const Json& element : value) {
            result.push_back(withWholeRealsAsIntegers(element));
        }
        return result;
    }
    return value;
}

// An empty text counts as blank too, because all_of is true for it.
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
        // Only the key's presence counts, so a saved null wins over the default. With the shape
        // {a: 1, b: 2}, a saved {a: 5, x: 9} becomes {a: 5, b: 2}, and x is dropped.
        result[key] = saved.contains(key) ? saved.at(key) : defaultValue;
    }
    return result;
}

// The text form of every file: one compact line and a newline.
std::string textOf(const Json& data) {
    // Invalid UTF-8 is replaced, as the default handler would throw.
    return withWholeRealsAsIntegers(data).dump(-1, ' ', false, Json::error_handler_t::replace) +
           "\n";
}

void reportSaveFailure(const std::filesystem::path& fileName, const std::string& error) {
    console::printLine("Could not save " + fileName.string() + " (" + error +
                       "); the old file is kept");
}

} // namespace

Database::Database(std::filesystem::path dataDirectory)
    : dataDirectory_(std::move(dataDirectory)) {}

Database::~Database() {
    // No later call will come to report the last saves, so this flush also prints their failures.
    flush();
}

std::filesystem::path Database::namedFilePath(std::string_view fileName) const {
    return dataDirectory_ / (std::string(fileName) + ".json");
}

Json Database::readJsonFile(const std::filesystem::path& fileName, const Json& defaultVal) {
    reportFailedSaves();
    // Without this wait, a first save still in the queue would look like a missing file.
    writer_.waitFor(fileName);
    if (!FileStore::exists(fileName)) {
        // A missing file is left behind empty, and an empty file means the defaults.
        FileStore::createEmpty(fileName);
        return defaultVal;
    }
    const std::optional<std::string> text = FileStore::readWhole(fileName);
    if (!text) {
        console::printLine("Cannot read " + fileName.string() + "; using defaults");
        return defaultVal;
    }
    if (onlyBlanks(*text)) {
        return defaultVal;
    }
    // Numbers come back as reals, whatever digits they were written with. Nesting deeper than any
    // file of the game is refused, so a hostile file cannot exhaust the stack later on.
    constexpr int MAX_NESTING = 200;
    bool tooDeep = false;
    Json value = Json::parse(
        *text,
        [&tooDeep](int depth, Json::parse_event_t event, Json& parsed) {
            if (depth > MAX_NESTING) {
                // Returning false only drops the part that is too deep, and the rest could still
                // parse as a value, so the flag is what refuses the whole file.
                tooDeep = true;
                return false;
            }
            if (event == Json::parse_event_t::value && parsed.is_number()) {
                // A saved 3 is read as 3.0 and written again as 3; whole numbers stay exact this
                // way up to 2^53.
                parsed = parsed.get<double>();
            }
            return true;
        },
        false);
    if (value.is_discarded() || tooDeep) {
        setAside(fileName, "is not valid JSON");
        return defaultVal;
    }
    return value;
}

bool Database::writeJsonFile(const std::filesystem::path& fileName, const Json& data) {
    reportFailedSaves();
    // An older queued save of this file must land first, or it would replace the new data
    // afterwards.
    writer_.waitFor(fileName);
    const FileStore::Outcome outcome = FileStore::writeWholeAtomically(fileName, textOf(data));
    if (!outcome) {
        reportSaveFailure(fileName, outcome.error);
    }
    return outcome.ok;
}

void Database::saveJsonFile(const std::filesystem::path& fileName, const Json& data) {
    reportFailedSaves();
    // The text is made here, before the call returns, so later changes to data don't reach the
    // queued save.
    writer_.write(fileName, textOf(data));
}

void Database::save(std::string_view fileName, const Json& data) {
    saveJsonFile(namedFilePath(fileName), data);
}

bool Database::flush() {
    writer_.flush();
    // Asked for after the wait, so that failures during the flush count too.
    return reportFailedSaves();
}

bool Database::reportFailedSaves() {
    const std::vector<FileWriter::Failure> failures = writer_.takeFailures();
    for (const FileWriter::Failure& failure : failures) {
        reportSaveFailure(failure.path, failure.error);
    }
    return failures.empty();
}

bool Database::exists(const std::filesystem::path& fileName) {
    writer_.waitFor(fileName);
    return FileStore::exists(fileName);
}

bool Database::deleteFile(const std::filesystem::path& fileName) {
    // A save still queued would bring the file back after its deletion.
    writer_.waitFor(fileName);
    if (!FileStore::exists(fileName)) {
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
    // With an object as the default, a file that is empty, missing or already set aside passes the
    // check below.
    Json saved = readJsonFile(path, Json::object());
    if (!saved.is_object()) {
        setAside(path, "does not hold a dictionary");
        saved = Json::object();
    }
    return normalizeFlat(saved, shape);
}

Json Database::readArr(std::string_view fileName, const Json& shape) {
    const std::filesystem::path path = namedFilePath(fileName);
    const Json saved = readJsonFile(path, Json::array());
    Json result = Json::array();
    // An empty list passes; a single element of another kind sets the whole file aside.
    const bool listOfDictionaries =
        saved.is_array() && std::all_of(saved.begin(), saved.end(),
                                        [](const Json& element) { return element.is_object(); });
    if (!listOfDictionaries) {
        setAside(path, "does not hold a list of dictionaries");
        return result;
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
    const std::optional<std::filesystem::path> aside = FileStore::renameAside(fileName, ".corrupt");
    if (!aside) {
        console::printLine("Damaged file " + fileName.string() + " " + std::string(reason) +
                           " and cannot be kept aside; using defaults");
        return;
    }
    console::printLine("Damaged file " + fileName.string() + " " + std::string(reason) +
                       "; kept aside as " + aside->filename().string() + ", using defaults");
    // Handlers get the original path and run before the reader returns its defaults.
    damagedFileSetAside.emit(fileName);
}

} // namespace numbleap
