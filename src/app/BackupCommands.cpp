/*
 * Two subcommands share a file argument and a data folder, and the parser has to fill both before
 * run() picks one path. A backup collects the folder's saves into one JSON bundle, writes it and
 * then reports what it had to omit. A restore reads, parses and checks the bundle before it
 * resolves the folder and changes anything there. Both return an exit code, with results on one
 * stream and problems on the other.
 */
#include "app/BackupCommands.h"

#include "app/SaveBundle.h"
#include "core/FileText.h"
#include "core/SaveTextParser.h"
#include "platform/DataDirectory.h"
#include "platform/FileStore.h"

#include <array>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

namespace numbleap {

namespace {

// The local time as "2026-12-30 11-45-02", a name every file system takes.
std::string timeStamp() {
    // The pattern fills 19 of the 32 characters and uses dashes in the time, since a colon is not
    // allowed in file names everywhere. If the local time cannot be had, the raw seconds serve
    // instead, as in "at 1800000000".
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::array<char, 32> text{};
    if (localtime_r(&now, &local) == nullptr ||
        std::strftime(text.data(), text.size(), "%Y-%m-%d %H-%M-%S", &local) == 0) {
        return "at " + std::to_string(now);
    }
    return text.data();
}

std::string savesCounted(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " save" : " saves");
}

} // namespace

// The options are held by reference and read only when a command runs, so they must outlive this
// object.
BackupCommands::BackupCommands(CLI::App& parser, const AppOptions& options)
    : backup_(parser.add_subcommand("backup", "Write every save into one backup file")),
      restore_(parser.add_subcommand("restore", "Put the saves of a backup file back")),
      options_(options) {
    // Both commands bind the same two fields, so the run methods need not ask which of them was
    // parsed.
    for (CLI::App* command : {backup_, restore_}) {
        command->add_option("FILE", bundleFile_, "The backup file")->required();
        command->add_option("--data-dir", dataDir_, "Folder of the saves");
    }
}

std::string BackupCommands::dataDirectory() const {
    // The subcommand's own --data-dir wins over the folder in the game's options; resolve() gets
    // an empty text when neither was given.
    return DataDirectory::resolve(dataDir_.empty() ? options_.dataDir : dataDir_).string();
}

int BackupCommands::run(std::ostream& out, std::ostream& faults) const {
    // Anything but a parsed backup counts as a restore, so call this only when chosen() is true.
    return backup_->parsed() ? runBackup(out, faults) : runRestore(out, faults);
}

int BackupCommands::runBackup(std::ostream& out, std::ostream& faults) const {
    const std::filesystem::path folder = dataDirectory();
    std::vector<std::string> leftOut;
    const Json bundle = SaveBundle::collect(folder, leftOut);
    const FileStore::Outcome written =
        FileStore::writeWholeAtomically(bundleFile_, fileText(bundle) + "\n");
    if (!written) {
        faults << "backup: " << written.error << '\n';
        return 1;
    }
    for (const std::string& line : leftOut) {
        faults << "backup: left out " << line << '\n';
    }
    out << "backup: " << savesCounted(bundle["files"].size()) << " of " << folder.string()
        << " written to " << bundleFile_ << '\n';
    // Saves left out still give exit code 1, although the file was written with the rest, so that
    // a calling script notices the gap.
    return leftOut.empty() ? 0 : 1;
}

int BackupCommands::runRestore(std::ostream& out, std::ostream& faults) const {
    std::string whyNot;
    const std::optional<std::string> text = FileStore::readWhole(bundleFile_, &whyNot);
    if (!text) {
        faults << "restore: " << bundleFile_ << " cannot be read: " << whyNot << '\n';
        return 1;
    }
    const std::optional<Json> bundle = SaveTextParser::parse(*text);
    // The bundle is examined only if the text parsed; an empty result here means that it may be
    // restored.
    std::optional<std::string> fault =
        bundle ? SaveBundle::fault(*bundle) : std::optional<std::string>("is not JSON");
    if (fault) {
        faults << "restore: " << bundleFile_ << " " << *fault << "; nothing was changed\n";
        return 1;
    }
    const std::filesystem::path folder = dataDirectory();
    const SaveBundle::Restored restored = SaveBundle::restore(folder, *bundle, timeStamp());
    const std::string kept =
        restored.keptIn.empty() ? "" : "; the saves it replaced are in " + restored.keptIn.string();
    // A restore can stop partway, so the message tells how many files were already written and, if
    // there is one, the folder that holds the replaced saves.
    if (!restored.failure.empty()) {
        faults << "restore: stopped after " << restored.written << " files, " << restored.failure
               << kept << '\n';
        return 1;
    }
    out << "restore: " << savesCounted(restored.written) << " written to " << folder.string()
        << kept << '\n';
    return 0;
}

} // namespace numbleap
