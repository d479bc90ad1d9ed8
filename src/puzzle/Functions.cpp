#include "puzzle/Functions.h"

#include "base/Console.h"
#include "puzzle/DifficultySource.h"
#include "puzzle/EquationTokens.h"

#include <cmath>

namespace numbleap {

Functions::Functions(RandomSource& random, const DifficultyDataSource& difficultyData,
                     const DifficultySource& difficultySource)
    : random_(random), difficultyData_(difficultyData), difficultySource_(&difficultySource) {}

Functions::Functions(RandomSource& random, const DifficultyDataSource& difficultyData)
    : random_(random), difficultyData_(difficultyData) {}

void Functions::start(const DifficultySource& difficultySource) {
    difficultySource_ = &difficultySource;
}

std::string Functions::currentDifficulty() const {
    if (difficultySource_ == nullptr) {
        console::printLine("the difficulty was asked for before the profiles were handed over");
        return "";
    }
    return difficultySource_->currentDifficulty();
}

bool Functions::isBasicallyEqual(double num1, double num2) const {
    return std::fabs(num1 - num2) <= 0.01;
}

std::vector<std::string> Functions::split(std::string_view text) const {
    std::vector<std::string> characters;
    characters.reserve(text.size());
    for (const char c : text) {
        characters.emplace_back(1, c);
    }
    return characters;
}

std::string Functions::getLastNum(std::string_view eq) const {
    std::string run;
    for (std::size_t i = 0; i < eq.size(); ++i) {
        if (isDigit(eq[i])) {
            run += eq[i];
        } else if (i + 1 == eq.size()) {
            return run;
        } else {
            run.clear();
        }
    }
    return run;
}

std::int64_t Functions::getEquationLength(std::int64_t operandCount) const {
    return operandCount * 2 - 1;
}

} // namespace numbleap
