#pragma once

#include "puzzle/DifficultyDataSource.h"

#include <filesystem>
#include <string>
#include <vector>

namespace numbleap {

// The difficulty data as the game ships them: difficulty-map.json and difficulty-presets.json in
// one folder of read-only resources (the assets' data/ folder, or the source tree's in debug
// builds), read once when built. Reading never creates, renames or writes a file: a file that
// cannot be used counts as an empty dictionary, and one console line names it and what is wrong.
class DifficultyFiles : public DifficultyDataSource {
public:
    static constexpr const char* MAP_FILE = "difficulty-map.json";
    static constexpr const char* PRESETS_FILE = "difficulty-presets.json";

    explicit DifficultyFiles(std::filesystem::path folder);

    // The dictionary in one file, or an empty one and a line in faults: "<path>: what is wrong".
    static Json readDictionary(const std::filesystem::path& path, std::vector<std::string>& faults);

    const Json& difficultyMap() const override { return map_; }
    const Json& difficultyPresets() const override { return presets_; }
    // The lines of the files that could not be used, on which the data tools fail.
    const std::vector<std::string>& faults() const { return faults_; }

    const std::filesystem::path& folder() const { return folder_; }
    // Reads both files again, after the difficulty editor of debug builds has written them, so
    // that the next level built follows the edit.
    void reload();

private:
    std::filesystem::path folder_;
    std::vector<std::string> faults_;
    Json map_;
    Json presets_;
};

} // namespace numbleap
