#pragma once

#include "base/Console.h"
#include "core/Database.h"
#include "core/Global.h"
#include "core/History.h"
#include "level/LevelStore.h"
#include "platform/RandomSource.h"
#include "progression/Data.h"
#include "progression/ModeStore.h"
#include "progression/ProfileStore.h"
#include "progression/WorldStore.h"
#include "puzzle/EG.h"
#include "puzzle/Functions.h"
#include "puzzle/GlobalMath.h"
#include "puzzle/LG.h"
#include "puzzle/LevelRecipe.h"
#include "puzzle/PuzzleFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace numbleap::test {

// The level service and everything it reads, over a temporary data directory, a seeded random
// source and difficulty data held in memory. The tests play levels as the screens will: they push
// "/level" routes, press and release, and choose wheel numbers as the number widgets do.
class LevelFixture : public ::testing::Test {
protected:
    LevelFixture() {
        // Every difficulty plays one preset: sums and products of two or three of the numbers
        // 1 to 9 on a wheel of five, five equations to a journey level.
        const Json preset = {{"id", "P"},
                             {"name", "Plain"},
                             {"availableOps", {{"+", 50}, {"*", 50}}},
                             {"equationCount", {{"5", 100}}},
                             {"numbers", weights(numberKeys(1, 9))},
                             {"operandCount", {{"2", 50}, {"3", 50}}},
                             {"wheelCount", {{"5", 100}}}};
        difficultyData.presets = {{"P", preset}};
        difficultyData.map = Json::object();
        for (const char* difficulty : {"beginner", "easy", "moderate", "hard", "insane"}) {
            difficultyData.map[difficulty] = {{"0", "P"}};
        }
        global.start();
        functions.start(profiles);
        profiles.start(level);
        worlds.start(profiles);
        modes.start(level);
        level.start();
        level.listenTo(inputHooks);
        profiles.getCurrentProfile()["difficulty"] = "moderate";
        recordEvents();
    }

    static Json weights(const std::vector<std::string>& keys) {
        Json table = Json::object();
        for (const std::string& key : keys) {
            table[key] = 100 / static_cast<int>(keys.size());
        }
        return table;
    }

    void enter(std::int64_t levelNumber, const std::string& mode = "journey") {
        history.assign("/level", {{"level", levelNumber}, {"mode", mode}});
    }

    // What the level file of that name holds once the queued saves are written.
    Json saved(const std::string& fileName) { return database.readJsonFile(dir / fileName); }

    // The wheel positions of the current equation's operands, in order.
    std::vector<std::int64_t> operandPositions() {
        const Json equation = level.getCurrentEquation();
        const Json& wheel = level.getNumbers();
        std::vector<std::int64_t> positions;
        for (std::size_t i = 0; i + 2 < equation.size(); i += 2) {
            for (std::size_t at = 0; at < wheel.size(); ++at) {
                if (realOf(wheel[at]) == realOf(equation[i])) {
                    positions.push_back(static_cast<std::int64_t>(at));
                    break;
                }
            }
        }
        return positions;
    }

    // A press, the numbers at positions as the pointer crosses their widgets, and the release.
    void swipe(const std::vector<std::int64_t>& positions) {
        inputHooks.emit(InputEvent::pointer(InputEvent::Kind::PointerPress, {540, 1500}));
        for (const std::int64_t position : positions) {
            level.addNumber(position, widgetAt(position));
        }
        inputHooks.emit(InputEvent::pointer(InputEvent::Kind::PointerRelease, {540, 1500}));
    }

    static Vec2 widgetAt(std::int64_t position) {
        return {100.0f * static_cast<float>(position), 50.0f};
    }

    // The answer the equation was generated from.
    void answerRight() { swipe(operandPositions()); }

    // Wheel positions of the right count whose answer is wrong.
    std::vector<std::int64_t> wrongAnswer() {
        const Json equation = level.getCurrentEquation();
        const std::size_t count = equation.size() / 2;
        const auto wheelSize = static_cast<std::int64_t>(level.getNumbers().size());
        std::vector<std::int64_t> positions(count, 0);
        for (;;) {
            if (!isRight(equation, positions)) {
                return positions;
            }
            std::size_t digit = 0;
            while (digit < count && ++positions[digit] == wheelSize) {
                positions[digit++] = 0;
            }
            if (digit == count) {
                ADD_FAILURE() << "every answer is right for " << equation.dump();
                return positions;
            }
        }
    }

    bool isRight(const Json& equation, const std::vector<std::int64_t>& positions) {
        GlobalMath math;
        math.splitString(equation);
        std::string answer;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            answer +=
                numberText(realOf(level.getNumbers()[static_cast<std::size_t>(positions[i])]));
            answer += i + 1 < positions.size() ? math.ops[i] : "";
        }
        const Json value = math.checkSolution(answer);
        return functions.isBasicallyEqual(realOf(value), realOf(equation.back()));
    }

    void answerWrong() { swipe(wrongAnswer()); }

    void recordEvents() {
        level.Level_selectedNumbersChanged.connect(level, [this] { note("selectionChanged"); });
        level.Level_noGuess.connect(level, [this] { note("noGuess"); });
        level.Level_badGuess.connect(level, [this](bool real) {
            note(std::string("badGuess ") + (real ? "true" : "false"));
        });
        level.Level_equationSolved.connect(level, [this](const Json& solved) {
            note("equationSolved " + valueText(solved["solvedEquationIndex"]));
        });
        level.Level_resetWheel.connect(level, [this] { note("resetWheel"); });
        level.Level_showMessage.connect(
            level, [this](const std::string& message) { note("showMessage " + message); });
        global.Global_resetStreak.connect(
            level, [this](int streak) { note("resetStreak " + std::to_string(streak)); });
        profiles.Profile_compassUsed.connect(
            level, [this](const std::string& number, std::int64_t index) {
                note("compassUsed " + number + " at " + std::to_string(index));
            });
        profiles.Profile_updateHintStats.connect(level, [this] { note("updateHintStats"); });
        history.History_routeChanged.connect(
            level, [this](const Route&, const Route& next) { note("routeChanged " + next.path); });
    }

    void note(std::string event) { events_.push_back(std::move(event)); }

    // The events noted since the last call.
    std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }

    TempDir dir;
    RandomSource random{7};
    History history;
    Database database{dir.path()};
    Global global{history, database, random, 7, nullptr};
    FakeDifficultyData difficultyData;
    Functions functions{random, difficultyData};
    GlobalMath globalMath;
    EG eg{functions, globalMath};
    LG lg{eg, functions};
    LevelRecipe recipe{functions, eg, lg};
    Data data;
    WorldStore worlds{data, history, random};
    ProfileStore profiles{database, functions, global, data, worlds, random};
    ModeStore modes{data, profiles, worlds};
    LevelStore level{history, database, global,   functions, globalMath,
                     recipe,  worlds,   profiles, modes};
    Signal<const InputEvent&> inputHooks;
    std::vector<std::string> events_;
};

} // namespace numbleap::test
