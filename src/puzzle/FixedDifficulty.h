/*
 * Answers each request for the difficulty with the name given at construction, which it keeps as
 * its own string.
 */
#pragma once

#include "puzzle/DifficultySource.h"

#include <string>
#include <utility>

namespace numbleap {

// A difficulty that never changes.
class FixedDifficulty : public DifficultySource {
public:
    explicit FixedDifficulty(std::string difficulty) : difficulty_(std::move(difficulty)) {}
    std::string currentDifficulty() const override { return difficulty_; }

private:
    std::string difficulty_;
};

} // namespace numbleap
