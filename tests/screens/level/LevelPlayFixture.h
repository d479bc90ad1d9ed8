#pragma once

#include "Answers.h"
#include "screens/GameFixture.h"
#include "screens/ScreenProbe.h"
#include "screens/level/LevelScreen.h"
#include "screens/level/NumberWidget.h"
#include "screens/level/WheelWidget.h"
#include "screens/profiles/DifficultyChoice.h"
#include "screens/profiles/ProfilePic.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace numbleap::test {

// The whole game, headless, played through the pointer only: a new player's profile made on the
// profile screens, then levels opened as --open opens them, and every answer dragged across the
// wheel. Tests assert on the services and the save files and write screenshots.
class LevelPlayFixture : public GameFixture {
protected:
    // A first start that opens the level once the new profile is made.
    void startNewPlayerAt(const Json& levelData, const char* difficulty = "beginner") {
        openAtStart = RouteRequest{"/level", levelData};
        startGame();
        seconds(0.5);
        tapOn(*findAll<ProfilePic>(tree().root()).at(0));
        seconds(0.4);
        tapOn(*findAll<DifficultyChoice>(tree().root(), [difficulty](DifficultyChoice& choice) {
                   return choice.difficulty() == difficulty;
               }).at(0));
        frames(2);
    }

    // Saves the one profile of a player who has made it (the leopard, beginner) and seen the
    // tutorial, with the given fields over the template's, for the next start.
    void saveReturningPlayer(const Json& fields) {
        Json profile = ProfileStore::templateState;
        profile["avatar"] = "leopard";
        profile["created"] = "1/2/2025";
        profile["difficulty"] = "beginner";
        profile["isTutorialComplete"] = true;
        profile.update(fields);
        std::ofstream(dir.path() / "profiles.json") << Json::array({profile}).dump() << '\n';
    }

    // A later start of a player who has made a profile, seen the tutorial and kept some gems,
    // straight into the level.
    void startReturningPlayerAt(const Json& levelData, std::int64_t gems = 0) {
        saveReturningPlayer({{"gems", gems}});
        openAtStart = RouteRequest{"/level", levelData};
        startGame();
        seconds(0.4);
    }

    LevelScreen& screen() {
        const std::vector<LevelScreen*> found = findAll<LevelScreen>(tree().root());
        EXPECT_EQ(found.size(), 1u);
        return *found.at(0);
    }
    LevelStore& level() { return services().levelStore; }
    Json savedFile(const std::filesystem::path& file) {
        return services().database.readJsonFile(file);
    }
    Json savedProfile() {
        return savedFile(services().database.namedFilePath(Database::FILES.PROFILES)).at(0);
    }

    // The gems that the achievements earned so far have paid.
    std::int64_t achievementRewards() {
        std::int64_t rewards = 0;
        for (const auto& [title, achievement] : services().achievementsStore.achievements.items()) {
            if (valueUnder(achievement, "achieved") == true) {
                rewards += wholeOf(valueUnder(achievement, "reward"));
            }
        }
        return rewards;
    }

    static std::string point(Vec2 at) {
        std::ostringstream text;
        text << at.x << " " << at.y;
        return text.str();
    }
    // A press and a release at the centre of the node.
    void tapOn(const Node& node) {
        tree().layout();
        play("press " + point(node.globalRect().centre()) + "\nrelease");
        frames(2);
    }
    Vec2 numberOnScreen(std::int64_t index) {
        return screen()
            .wheel()
            .numberInstances()
            .at(static_cast<std::size_t>(index))
            ->globalPosition();
    }
    // A drag from number to number, by way of the wheel's middle, which lies clear of them all.
    std::string dragLine(const std::vector<std::int64_t>& indices) {
        const Vec2 middle = screen().wheel().globalRect().centre();
        std::string line = "drag";
        for (std::size_t i = 0; i < indices.size(); ++i) {
            if (i > 0) {
                line += " " + point(middle);
            }
            line += " " + point(numberOnScreen(indices[i]));
        }
        return line;
    }
    void dragThrough(const std::vector<std::int64_t>& indices) { play(dragLine(indices)); }
    // The finger kept down from number to number, to look at a selection being made; further
    // calls go on from where the finger is.
    void holdThrough(const std::vector<std::int64_t>& indices) {
        const Vec2 middle = screen().wheel().globalRect().centre();
        std::vector<Vec2> stops;
        for (std::size_t i = 0; i < indices.size(); ++i) {
            if (i > 0 || tree().pointerDown()) {
                stops.push_back(middle);
            }
            stops.push_back(numberOnScreen(indices[i]));
        }
        std::string lines;
        Vec2 from = stops.front();
        if (tree().pointerDown()) {
            from = tree().pointerPosition();
        } else {
            lines = "press " + point(from);
            stops.erase(stops.begin());
        }
        for (const Vec2 to : stops) {
            const Vec2 step = to - from;
            const int moves = static_cast<int>(std::ceil(std::hypot(step.x, step.y) / 30)) + 1;
            for (int k = 1; k <= moves; ++k) {
                lines += (lines.empty() ? "" : "\n") + std::string("move ") +
                         point(from + step * (static_cast<float>(k) / static_cast<float>(moves)));
            }
            from = to;
        }
        play(lines);
    }
    // Drags a right (or wrong) answer to the current equation; the numbers it chose.
    std::vector<std::int64_t> dragAnswer(bool right = true) {
        const std::vector<std::int64_t> indices = answerFor(services(), right);
        EXPECT_FALSE(indices.empty());
        dragThrough(indices);
        return indices;
    }
    // A screenshot once the background's cross-fade and the flights are over.
    void settledShot(const std::string& name, double wait = 1.3) {
        seconds(wait);
        shot(name);
    }
};

} // namespace numbleap::test
