#pragma once

// Functions: the game's one service of shared helpers, under the name every screen and service
// calls. It holds no rule of its own: each call forwards to the small class or file named after
// what it does (Dice, WheelNumbers, Scoring, EquationText, ValueFilters, the difficulty lookup,
// and the record and display helpers it inherits).

#include "core/FormatFunctions.h"
#include "core/JsonValues.h"
#include "core/StorageFunctions.h"
#include "puzzle/Dice.h"
#include "puzzle/EquationText.h"
#include "puzzle/Scoring.h"
#include "puzzle/ValueFilters.h"
#include "puzzle/WheelNumbers.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

class DifficultyDataSource;
class DifficultySource;
class RandomSource;

class Functions : public StorageFunctions, public FormatFunctions {
public:
    // For the tools and tests, whose difficulty source exists first.
    Functions(RandomSource& random, const DifficultyDataSource& difficultyData,
              const DifficultySource& difficultySource);

    // In the game the current player's difficulty comes from the profiles, which are built after
    // the shared functions because they use them; they are handed over in start(), before any
    // level is built.
    Functions(RandomSource& random, const DifficultyDataSource& difficultyData);
    void start(const DifficultySource& difficultySource);

    // Equation texts.
    bool isBasicallyEqual(double num1, double num2) const {
        return numbleap::isBasicallyEqual(num1, num2);
    }
    std::vector<std::string> split(std::string_view text) const { return splitCharacters(text); }
    std::string getLastNum(std::string_view eq) const { return numbleap::getLastNum(eq); }
    std::int64_t getEquationLength(std::int64_t operandCount) const {
        return numbleap::getEquationLength(operandCount);
    }

    // Dice and weight tables.
    std::int64_t rng(std::int64_t minN, std::int64_t maxN) { return dice_.rng(minN, maxN); }
    Json rollDie(const Json& table) { return dice_.rollDie(table); }
    std::int64_t getMax(const Json& obj) const { return Dice::getMax(obj); }
    std::vector<std::string> rollableKeys(const Json& table) const {
        return Dice::rollableKeys(table);
    }
    Json& filterNullValues(Json& obj) const { return numbleap::filterNullValues(obj); }
    Json filterMatch(const Json& arr, const Json& mat) const {
        return numbleap::filterMatch(arr, mat);
    }
    bool stringNumberSort(std::string_view a, std::string_view b) const {
        return numbleap::stringNumberSort(a, b);
    }

    // Wheel.
    static constexpr std::int64_t MAX_WHEEL_COUNT = WheelNumbers::MAX_WHEEL_COUNT;
    Json generateNumbers(std::int64_t wheelCount, Json& wheelNums) {
        return wheel_.generateNumbers(wheelCount, wheelNums);
    }

    // The difficulty preset that applies at count (a journey level, or ten times an arcade level)
    // for the current difficulty, as a fresh copy. When no key applies or the preset is missing,
    // the nearest one of the difficulty (findNearestPresetId), with one console line, so that the
    // level can still be played; nothing, with one line, when the difficulty has no preset.
    Json getDifficulty(std::int64_t count) const;

    // Scoring.
    static const Json& difficultyMultipliers() { return Scoring::difficultyMultipliers(); }
    static const Json& operatorDifficultyMap() { return Scoring::operatorDifficultyMap(); }
    std::int64_t getNumberDifficulty(std::int64_t num) const {
        return Scoring::getNumberDifficulty(num);
    }
    std::int64_t getEquationDifficulty(const Json& eq) const {
        return Scoring::getEquationDifficulty(eq);
    }
    double streakBonus(std::int64_t streak) const { return Scoring::streakBonus(streak); }
    std::int64_t calculateGemsAward(const Json& eq, std::int64_t streak) const {
        return Scoring::calculateGemsAward(eq, streak);
    }
    // For the current player's difficulty.
    bool shouldExtendStreak(const Json& eq, double time) const {
        return Scoring::shouldExtendStreak(eq, time, currentDifficulty());
    }

private:
    // The difficulty name of the player; "" with one console line before start().
    std::string currentDifficulty() const;

    const DifficultyDataSource& difficultyData_;
    const DifficultySource* difficultySource_ = nullptr;
    Dice dice_;
    WheelNumbers wheel_{dice_};
};

} // namespace numbleap
