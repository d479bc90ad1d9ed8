/*
 * Connects the shared helpers to their random source, difficulty data and the current player's
 * difficulty. The difficulty source may arrive later through start(); until then
 * currentDifficulty() finds a null pointer and reports it.
 */
#include "puzzle/Functions.h"

#include "base/Console.h"
#include "puzzle/DifficultySource.h"

namespace numbleap {

Functions::Functions(RandomSource& random, const DifficultyDataSource& difficultyData,
                     const DifficultySource& difficultySource)
    : difficultyData_(difficultyData), difficultySource_(&difficultySource), dice_(random) {}

Functions::Functions(RandomSource& random, const DifficultyDataSource& difficultyData)
    : difficultyData_(difficultyData), dice_(random) {}

// Keeps only the address, so the source must outlive this object; a second call replaces the first
// source.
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

} // namespace numbleap
