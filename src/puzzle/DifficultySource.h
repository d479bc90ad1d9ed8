#pragma once

#include <string>

namespace numbleap {

// Where the puzzle engine learns the current player's difficulty name ("beginner" to "insane"):
// the profiles in the game, a fixed name in the command-line tools and tests.
class DifficultySource {
public:
    virtual ~DifficultySource() = default;
    virtual std::string currentDifficulty() const = 0;
};

} // namespace numbleap
