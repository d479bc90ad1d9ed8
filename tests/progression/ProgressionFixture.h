/*
 * Builds the progression services over a temporary folder and leaves starting them to the test,
 * which can so put its own files there first. Each service is constructed from members declared
 * above it, so the order of declaration is part of the wiring. FakeLevel takes the place of a
 * level and notes the calls that a hint makes on it.
 */
#pragma once

#include "core/Database.h"
#include "core/Global.h"
#include "core/History.h"
#include "core/StorageFunctions.h"
#include "platform/RandomSource.h"
#include "progression/Data.h"
#include "progression/HintTarget.h"
#include "progression/ProfileStore.h"
#include "progression/WorldStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap::test {

// A level for the hint items to act on; it notes what they ask of it.
class FakeLevel : public HintTarget {
public:
    // Open to the tests, which set the level up before they use a hint.
    Json equation = Json::array();
    Json hints = Json::object();
    Json numbers = Json::array();
    std::vector<std::string> calls;

    Json getCurrentEquation() override { return equation; }
    const Json& getUsedHints() override { return hints; }
    const Json& getNumbers() override { return numbers; }
    void newEquation() override { calls.push_back("newEquation"); }
    void addNumber(std::int64_t index, std::optional<Vec2> pos) override {
        // A position leaves its mark in the note, so comparing the text also tells whether one was
        // given.
        calls.push_back("addNumber " + std::to_string(index) + (pos ? " with a position" : ""));
    }
    void checkNums() override { calls.push_back("checkNums"); }
};

// The services the progression tables need, over a temporary data directory.
class ProgressionFixture : public ::testing::Test {
protected:
    // Worlds and profiles need each other. The worlds are constructed first and passed to the
    // profiles, so they can get the profiles only here, after those have started.
    void startAll() {
        global.start();
        profiles.start(fakeLevel);
        worlds.start(profiles);
    }

    // Declared first, so the folder exists before the database opens it and is destroyed after all
    // the services.
    TempDir dir;
    RandomSource random{7};
    History history;
    Database database{dir.path()};
    StorageFunctions storage;
    Global global{history, database, random, 7, nullptr};
    Data data;
    WorldStore worlds{data, history, random};
    ProfileStore profiles{database, storage, global, data, worlds, random};
    FakeLevel fakeLevel;
};

} // namespace numbleap::test
