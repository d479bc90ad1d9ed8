#include "puzzle/DifficultyFiles.h"

#include "core/Database.h"

#include <utility>

namespace numbleap {

DifficultyFiles::DifficultyFiles(Database& database, std::filesystem::path folder)
    : database_(database), folder_(std::move(folder)) {}

Json DifficultyFiles::readDifficultyMap() const {
    return database_.readJsonFile(folder_ / MAP_FILE);
}

Json DifficultyFiles::readDifficultyPresets() const {
    return database_.readJsonFile(folder_ / PRESETS_FILE);
}

} // namespace numbleap
