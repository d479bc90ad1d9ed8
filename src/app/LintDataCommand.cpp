/*
 * Reads the preset and map files from the data folder, cross-checks them and turns the outcome
 * into text and an exit status. Faults of reading and of content go through one list, and that
 * list alone decides between 0 and 1.
 */
#include "app/LintDataCommand.h"

#include "platform/Assets.h"
#include "puzzle/DifficultyFiles.h"
#include "puzzle/DifficultyLint.h"

#include <filesystem>
#include <string>
#include <vector>

namespace numbleap {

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
    const Json presets =
        DifficultyFiles::readDictionary(folder / DifficultyFiles::PRESETS_FILE, faults);
    const Json map = DifficultyFiles::readDictionary(folder / DifficultyFiles::MAP_FILE, faults);
    // The two files are compared only when both were read without a fault. The assignment replaces
    // the list, so running it after a failed read would lose the reasons for that failure.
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
