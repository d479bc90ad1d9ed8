#pragma once

#include "platform/FileStore.h"
#include "platform/RandomSource.h"
#include "puzzle/DifficultyDataSource.h"
#include "puzzle/EG.h"
#include "puzzle/FixedDifficulty.h"
#include "puzzle/Functions.h"
#include "puzzle/GlobalMath.h"
#include "puzzle/LG.h"
#include "puzzle/LevelRecipe.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace numbleap::test {

// Difficulty data held in memory, as a test sets them.
class FakeDifficultyData : public DifficultyDataSource {
public:
    Json map;
    Json presets;
    Json readDifficultyMap() const override { return map; }
    Json readDifficultyPresets() const override { return presets; }
};

// A difficulty a test can change between calls.
class SettableDifficulty : public DifficultySource {
public:
    std::string difficulty = "moderate";
    std::string currentDifficulty() const override { return difficulty; }
};

// The puzzle engine's four services over a seeded random source and fake data.
struct PuzzleEngine {
    explicit PuzzleEngine(std::uint64_t seed = 1) : random(seed) {}

    RandomSource random;
    FakeDifficultyData data;
    SettableDifficulty difficulty;
    GlobalMath globalMath;
    Functions functions{random, data, difficulty};
    EG eg{functions, globalMath};
    LG lg{eg, functions};
    LevelRecipe recipe{functions, eg, lg};
};

// The texts of the whole numbers from first to last: the keys of a preset's number tables.
inline std::vector<std::string> numberKeys(int first, int last) {
    std::vector<std::string> keys;
    for (int key = first; key <= last; ++key) {
        keys.push_back(std::to_string(key));
    }
    return keys;
}

inline Json readJson(const std::filesystem::path& path) {
    return Json::parse(FileStore::readWhole(path).value_or(""), nullptr, false);
}

inline std::filesystem::path shippedDataFolder() {
    return std::filesystem::path(NUMBLEAP_SOURCE_DIR) / "assets" / "data";
}

} // namespace numbleap::test
