#pragma once

#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

namespace numbleap {

// `numbleap lint-data`: checks the difficulty presets and map of the resources against what the
// generators rely on. Prints one line per fault and fails when there is any.
class LintDataCommand {
public:
    LintDataCommand(CLI::App& parser, const AppOptions& options);

    bool chosen() const { return command_->parsed(); }
    // 0 when the data are sound, 1 otherwise.
    int run(std::ostream& out, std::ostream& faults) const;

private:
    CLI::App* command_;
    const AppOptions& options_;
    std::string assetsDir_;
};

} // namespace numbleap
