#include "app/GenCommand.h"

#include "app/DecimalArgument.h"
#include "core/JsonValues.h"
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

// Journey levels count from 0; an arcade level takes the preset of ten times its number.
constexpr std::int64_t LAST_JOURNEY_LEVEL = 399;
constexpr std::int64_t LAST_ARCADE_LEVEL = 20;
constexpr std::int64_t ARCADE_COUNT_FACTOR = 10;

const std::string SEED_RANGE =
    "a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max());

// The number in text when it is a decimal whole number from first to last; otherwise a
// ValidationError of the option: "--level: 21 is not an arcade level; give a whole number
// from 1 to 20".
std::int64_t wholeInRange(const std::string& option, const std::string& text,
                          const std::string& what, std::int64_t first, std::int64_t last) {
    const std::optional<std::int64_t> value = decimalArgument<std::int64_t>(text);
    if (!value || *value < first || *value > last) {
        throw CLI::ValidationError(option,
                                   text + " is not " + what + "; give a whole number from " +
                                       std::to_string(first) + " to " + std::to_string(last));
    }
    return *value;
}

} // namespace

GenCommand::GenCommand(CLI::App& parser, const AppOptions& options)
    : command_(parser.add_subcommand("gen", "Generate levels from the difficulty data and print "
                                            "them as JSON lines")),
      options_(options) {
    const std::vector<std::string> difficulties(DIFFICULTY_NAMES.begin(), DIFFICULTY_NAMES.end());
    command_->add_option("--difficulty", difficulty_, "The player's difficulty")
        ->required()
        ->check(CLI::IsMember(difficulties));
    command_
        ->add_option("--level", levelText_,
                     "Journey level from 0 to " + std::to_string(LAST_JOURNEY_LEVEL) +
                         ", or level of an arcade mode from 1 to " +
                         std::to_string(LAST_ARCADE_LEVEL))
        ->required()
        ->type_name("INT");
    command_->add_option("--mode", mode_, "journey (default), countdown, gauntlet or suddenDeath")
        ->check(CLI::IsMember({"journey", "countdown", "gauntlet", "suddenDeath"}));
    command_
        ->add_option_function<std::string>(
            "--seed",
            [this](const std::string& text) {
                seed_ = decimalArgument<std::uint64_t>(text);
                if (!seed_) {
                    throw CLI::ValidationError("--seed",
                                               text + " is not a seed; give " + SEED_RANGE);
                }
            },
            "Seed of the random source, " + SEED_RANGE)
        ->type_name("INT");
    command_
        ->add_option_function<std::string>(
            "--count",
            [this](const std::string& text) {
                count_ = wholeInRange("--count", text, "a number of levels", 1, MAX_COUNT);
            },
            "How many levels to generate, from 1 to " + std::to_string(MAX_COUNT) + " (default 1)")
        ->type_name("INT");
    command_->add_option("--assets", assetsDir_, "Folder of the game's read-only resources");
    // The range of a level depends on the mode, which may come after it.
    command_->parse_complete_callback([this] {
        level_ = mode_ == "journey"
                     ? wholeInRange("--level", levelText_, "a journey level", 0, LAST_JOURNEY_LEVEL)
                     : wholeInRange("--level", levelText_, "an arcade level", 1, LAST_ARCADE_LEVEL);
    });
}

int GenCommand::run(std::ostream& out) const {
    const std::filesystem::path assets =
        Assets::givenOrBesideExecutable(assetsDir_.empty() ? options_.assetsDir : assetsDir_);
    const DifficultyFiles files(assets / "data");
    if (!files.faults().empty()) {
        return 1;
    }
    const FixedDifficulty difficulty(difficulty_);
    RandomSource random;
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
    const std::int64_t count = arcade ? level_ * ARCADE_COUNT_FACTOR : level_;
    for (std::int64_t generated = 0; generated < count_; ++generated) {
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
