#pragma once

#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

namespace numbleap {

// `numbleap backup FILE` writes every save of the data directory into one bundle file;
// `numbleap restore FILE` puts a bundle's saves back, refusing a bundle with any fault before it
// touches a file. Meant for a game that is not running: a running game would save over them.
class BackupCommands {
public:
    BackupCommands(CLI::App& parser, const AppOptions& options);

    bool chosen() const { return backup_->parsed() || restore_->parsed(); }
    // 0 when done; 1, with one line on faults for each problem, otherwise.
    int run(std::ostream& out, std::ostream& faults) const;

private:
    int runBackup(std::ostream& out, std::ostream& faults) const;
    int runRestore(std::ostream& out, std::ostream& faults) const;
    std::string dataDirectory() const;

    CLI::App* backup_;
    CLI::App* restore_;
    const AppOptions& options_;
    std::string bundleFile_;
    std::string dataDir_;
};

} // namespace numbleap
