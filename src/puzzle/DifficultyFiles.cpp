/*
 * Loads two JSON dictionaries from one folder and keeps them in memory for the lookups.
 * Construction and reload both send each file through readDictionary, which turns a failure into
 * an empty dictionary plus a line in the shared fault list, and then print that list.
 */
#include "puzzle/DifficultyFiles.h"

#include "base/Console.h"
#include "platform/FileStore.h"

#include <optional>
#include <string_view>
#include <utility>

namespace numbleap {

namespace {

// The parser's own account of where the text goes wrong, without its error number.
std::string parserWords(const Json::parse_error& error) {
    // The library's message opens with a bracketed tag; what follows the first "] " is kept, or
    // the whole message when there is none.
    const std::string_view what = error.what();
    const std::size_t end = what.find("] ");
    return std::string(end == std::string_view::npos ? what : what.substr(end + 2));
}

} // namespace

// faults_ is declared ahead of map_ and presets_, so it already exists when their initialisers
// append to it: members are built in declaration order.
DifficultyFiles::DifficultyFiles(std::filesystem::path folder)
    : folder_(std::move(folder)), map_(readDictionary(folder_ / MAP_FILE, faults_)),
      presets_(readDictionary(folder_ / PRESETS_FILE, faults_)) {
    for (const std::string& fault : faults_) {
        console::printLine(fault);
    }
}

void DifficultyFiles::reload() {
    // Otherwise the lines of the previous read would be printed again, and a repaired file would
    // still count as faulty.
    faults_.clear();
    map_ = readDictionary(folder_ / MAP_FILE, faults_);
    presets_ = readDictionary(folder_ / PRESETS_FILE, faults_);
    for (const std::string& fault : faults_) {
        console::printLine(fault);
    }
}

Json DifficultyFiles::readDictionary(const std::filesystem::path& path,
                                     std::vector<std::string>& faults) {
    const std::optional<std::string> text = FileStore::readWhole(path);
    if (!text) {
        faults.push_back(path.string() +
                         (FileStore::exists(path) ? ": cannot be read" : ": no such file"));
        return Json::object();
    }
    try {
        Json parsed = Json::parse(*text);
        if (parsed.is_object()) {
            return parsed;
        }
        faults.push_back(path.string() + ": holds " + (parsed.is_array() ? "an " : "a ") +
                         parsed.type_name() + ", not a dictionary");
    } catch (const Json::parse_error& error) {
        faults.push_back(path.string() + ": not valid JSON: " + parserWords(error));
    }
    return Json::object();
}

} // namespace numbleap
