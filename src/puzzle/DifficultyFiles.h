#pragma once

#include "puzzle/DifficultyDataSource.h"

#include <filesystem>

namespace numbleap {

class Database;

// The difficulty data as the game ships them: difficulty-map.json and difficulty-presets.json in
// one folder (the resources' data/ folder, or the source tree's in debug builds), read once when
// built.
class DifficultyFiles : public DifficultyDataSource {
public:
    static constexpr const char* MAP_FILE = "difficulty-map.json";
    static constexpr const char* PRESETS_FILE = "difficulty-presets.json";

    DifficultyFiles(Database& database, std::filesystem::path folder);

    const Json& difficultyMap() const override { return map_; }
    const Json& difficultyPresets() const override { return presets_; }

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    Json map_;
    Json presets_;
};

} // namespace numbleap
