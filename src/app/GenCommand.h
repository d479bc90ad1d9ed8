#pragma once

#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace numbleap {

// `numbleap gen`: generates levels from the difficulty data the way the level service does and
// prints each as one JSON line {"preset", "numbers", "equations"}, for tuning the data.
class GenCommand {
public:
    // The most levels one run prints.
    static constexpr std::int64_t MAX_COUNT = 10000;

    // Adds the subcommand to parser, whose parsing then writes the options into this object.
    GenCommand(CLI::App& parser, const AppOptions& options);

    bool chosen() const { return command_->parsed(); }

    // 0 once every level is printed; 1 when a difficulty file cannot be used (one console line
    // each) or the data give no preset for the request. Arguments out of their range never get
    // here: parsing refuses them with one message each.
    int run(std::ostream& out) const;

private:
    CLI::App* command_;
    const AppOptions& options_;
    std::string difficulty_;
    std::string mode_ = "journey";
    std::string levelText_;
    std::int64_t level_ = 0;
    std::int64_t count_ = 1;
    std::optional<std::uint64_t> seed_;
    std::string assetsDir_;
};

} // namespace numbleap
