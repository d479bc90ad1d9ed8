#include "puzzle/DifficultyFiles.h"

#include "core/Database.h"

#include <utility>

namespace numbleap {

DifficultyFiles::DifficultyFiles(Database& database, std::filesystem::path folder)
    : folder_(std::move(folder)), map_(database.readJsonFile(folder_ / MAP_FILE)),
      presets_(database.readJsonFile(folder_ / PRESETS_FILE)) {}

} // namespace numbleap
