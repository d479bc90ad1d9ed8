/*
 * Registers the gen subcommand and, when it was chosen, generates a batch of levels and writes
 * each as one line of JSON. The constructor only declares the options; the parser stores their
 * values in the members later, so run belongs after the parse. There the difficulty files, one
 * random source and the generators are built afresh, and each round of the loop looks up a preset
 * and lets the recipe make a level from it.
 */
#include "app/GenCommand.h"

#include "base/Console.h"
#include "core/Database.h"
#include "platform/Assets.h"
#include "platform/RandomSource.h"
#include "puzzle/DifficultyFiles.h"
#include "puzzle/DifficultyLookup.h"
#include "puzzle/EG.h"
#include "puzzle/FixedDifficulty.h"
#include "puzzle/Functions.h"
#include "puzzle/GlobalMath.h"
#include "puzzle/LG.h"
#include "puzzle/LevelRecipe.h"

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace numbleap {

namespace {

// Arcade levels take the preset of ten times their number.
constexpr std::int64_t ARCADE_COUNT_FACTOR = 10;

} // namespace

// The options are bound to members by reference, so this object must stay where it is, and alive,
// until the parse is over.
GenCommand::GenCommand(CLI::App& parser, const AppOptions& options)
    : command_(parser.add_subcommand("gen", "Generate levels from the difficulty data and print "
                                            "them as JSON lines")),
      options_(options) {
    const std::vector<std::string> difficulties(DIFFICULTY_NAMES.begin(), DIFFICULTY_NAMES.end());
    command_->add_option("--difficulty", difficulty_, "The player's difficulty")
        ->required()
        ->check(CLI::IsMember(difficulties));
    command_->add_option("--level", level_, "Journey level from 0, or arcade level from 1")
        ->required()
        ->check(CLI::NonNegativeNumber);
    command_->add_option("--mode", mode_, "journey (default), countdown, gauntlet or suddenDeath")
        ->check(CLI::IsMember({"journey", "countdown", "gauntlet", "suddenDeath"}));
    command_->add_option("--seed", seed_, "Seed of the random source");
    command_->add_option("--count", count_, "How many levels to generate (default 1)")
        ->check(CLI::PositiveNumber);
    command_->add_option("--assets", assetsDir_, "Folder of the game's read-only resources");
}

int GenCommand::run(std::ostream& out) const {
    const std::filesystem::path assets =
        Assets::givenOrBesideExecutable(assetsDir_.empty() ? options_.assetsDir : assetsDir_);
    Database database(assets);
    const DifficultyFiles files(database, assets / "data");
    const FixedDifficulty difficulty(difficulty_);
    RandomSource random;
    // The subcommand's own seed wins over the general one. Seeding happens once, before the loop,
    // so the levels of a run draw on one sequence instead of each starting it again.
    if (const std::optional<std::uint64_t> seed = seed_ ? seed_ : options_.seed) {
        random.seed(*seed);
    } else {
        random.seedFromChangingSource();
    }
    GlobalMath globalMath;
    Functions functions(random, files, difficulty);
    EG eg(functions, globalMath);
    LG lg(eg, functions);
    LevelRecipe recipe(functions, eg, lg);

    const bool arcade = mode_ != "journey";
    // Tested before the multiplication, because signed overflow is undefined. The largest arcade
    // level that passes is 922337203685477580.
    if (arcade && level_ > std::numeric_limits<std::int64_t>::max() / ARCADE_COUNT_FACTOR) {
        console::printLine("gen: arcade level " + std::to_string(level_) + " is too large");
        return 1;
    }
    // Arcade level 3 asks for the preset of 30, journey level 3 for that of 3.
    const std::int64_t count = arcade ? level_ * ARCADE_COUNT_FACTOR : level_;
    for (std::int64_t generated = 0; generated < count_; ++generated) {
        // A null preset ends the run with 1; lines already written to out by earlier rounds stay
        // there.
        const Json preset = functions.getDifficulty(count);
        if (preset.is_null()) {
            return 1;
        }
        const LevelRecipe::Level level = recipe.generateLevel(preset, arcade);
        const Json line = {{"preset", preset.value("name", Json(""))},
                           {"numbers", level.numbers},
                           {"equations", level.equations}};
        out << line.dump() << '\n';
    }
    return 0;
}

} // namespace numbleap
