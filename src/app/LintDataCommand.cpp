#include "app/LintDataCommand.h"

#include "platform/Assets.h"
#include "platform/FileStore.h"
#include "puzzle/DifficultyFiles.h"
#include "puzzle/DifficultyLint.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace numbleap {

namespace {

// The parsed file, or nothing with a fault when it is missing or not JSON.
Json readDataFile(const std::filesystem::path& path, std::vector<std::string>& faults) {
    const std::optional<std::string> text = FileStore::readWhole(path);
    if (!text) {
        faults.push_back(path.filename().string() + ": cannot be read from " +
                         path.parent_path().string());
        return nullptr;
    }
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        faults.push_back(path.filename().string() + ": is not valid JSON");
        return nullptr;
    }
    return parsed;
}

} // namespace

LintDataCommand::LintDataCommand(CLI::App& parser, const AppOptions& options)
    : command_(parser.add_subcommand("lint-data", "Check the difficulty presets and map")),
      options_(options) {
    command_->add_option("--assets", assetsDir_, "Folder of the game's read-only resources");
}

int LintDataCommand::run(std::ostream& out, std::ostream& faultsOut) const {
    const std::filesystem::path folder =
        Assets::givenOrBesideExecutable(assetsDir_.empty() ? options_.assetsDir : assetsDir_) /
        "data";
    std::vector<std::string> faults;
    const Json presets = readDataFile(folder / DifficultyFiles::PRESETS_FILE, faults);
    const Json map = readDataFile(folder / DifficultyFiles::MAP_FILE, faults);
    if (faults.empty()) {
        faults = lintDifficultyData(presets, map);
    }
    for (const std::string& fault : faults) {
        faultsOut << fault << '\n';
    }
    if (!faults.empty()) {
        faultsOut << "lint-data: " << faults.size() << " fault(s) in " << folder.string() << '\n';
        return 1;
    }
    out << "lint-data: " << presets.size() << " presets and " << map.size() << " level tables in "
        << folder.string() << " are sound\n";
    return 0;
}

} // namespace numbleap
