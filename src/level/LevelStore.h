#pragma once

// LevelStore: the level service. It holds the level being played (its wheel, its equations, the
// numbers chosen for the solved ones, the compass hints, the time played, the arcade points, the
// failure flag and the level's record), builds it on first entry, saves it after every change,
// loads it on every entry into a level route, and judges the player's answers. Which level is
// meant is never kept here: every call reads it from the current route, "/level" with "level"
// and "mode". It draws nothing.

#include "base/Signal.h"
#include "base/Subscriber.h"
#include "core/JsonValues.h"
#include "level/LevelFileText.h"
#include "platform/Geometry.h"
#include "platform/InputEvent.h"
#include "progression/CurrentLevelSource.h"
#include "progression/HintTarget.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

class AchievementsStore;
class Database;
class Functions;
class Global;
class GlobalMath;
class History;
class LevelRecipe;
class ModeStore;
class ProfileStore;
class Route;
class WorldStore;

// One chosen wheel number: its position in the record's "numbers", and where its widget is drawn
// in the wheel's coordinates (nothing for numbers chosen by the GPS).
struct SelectionDescriptor {
    std::int64_t index = 0;
    std::optional<Vec2> pos;
};

// The player's selection: never saved, and emptied by every release.
struct SelectionState {
    // From a press on a level route until the release.
    bool isSwiping = false;
    // In the order chosen.
    std::vector<SelectionDescriptor> selectedNumberDescriptors;
};

class LevelStore : public Subscriber, public HintTarget, public CurrentLevelSource {
public:
    // In an arcade run the wheel is replaced after every tenth solved equation.
    static constexpr std::int64_t WHEEL_RESET_INTERVAL = 10;
    // An arcade equation avoids the skeletons of at most this many equations before it.
    static constexpr std::int64_t RECENT_EQUATIONS = 5;
    // An arcade level plays the preset of ten times its number.
    static constexpr std::int64_t ARCADE_COUNT_FACTOR = 10;

    LevelStore(History& history, Database& database, Global& global, Functions& functions,
               GlobalMath& globalMath, LevelRecipe& recipe, const WorldStore& worlds,
               ProfileStore& profiles, const ModeStore& modes, AchievementsStore& achievements);

    // Registers the to-handler of "/level", which loads the level before the screens hear of the
    // route change, and collects the achievements earned while a level is shown.
    void start();
    // Sees every press and release before the controls do (the scene tree's input hooks).
    void listenTo(Signal<const InputEvent&>& inputHooks);

    // Level key -> level record: the content of the current level save file, replaced by every
    // load. Only this service changes it, and between loads only the record being played.
    Json fileState = Json::object();
    // Achievement records earned during play and not yet shown.
    Json achievementsAchieved = Json::array();
    SelectionState state;

    // The level of the current route. Off a level route, one console line and level 0, key "0".
    std::int64_t getCurrentLevel() const override;
    std::string getKey() const;
    // <world or mode>.json, or <world or mode>_<profile index>.json, in the data directory.
    std::filesystem::path getFileName() const;
    // The preset of the level: of its number in the journey, of ten times it in an arcade mode.
    Json getDifficulty() const;

    // The record under the current key; a new one (in memory only) when there is none. Every
    // accessor goes through it, and lists and dictionaries are the record's own.
    Json& getPersistedState();
    double getElapsedTime();
    Json& getEquations();
    bool getFailed();
    Json& getHints();
    Json& getNumbers() override;
    double getRecord();
    Json& getSolvedEquations();
    // 0 when the record has no "points".
    std::int64_t getPoints();
    // These change memory only.
    void setEquations(Json equations);
    void setFailed(bool failed);
    void setNumbers(Json numbers);
    void setRecord(double record);
    void setSolvedEquations(Json solvedEquations);
    void resetLevelPoints();
    // These save the level.
    void setElapsedTime(double seconds);
    void resetHints();
    // "hints"; when it is empty, resetHints runs first.
    Json& getUsedHints() override;
    // Stores a compass hint without saving; the level screen saves right after.
    void setUsedHint(std::int64_t index, const std::string& number);

    // The number of solved equations.
    std::int64_t getCurrentEquationIndex();
    // The tokens of the current equation; empty when every equation is solved.
    Json getCurrentEquation() override;
    bool isLevelLoaded();
    bool isLevelComplete();
    // The current level is the journey's last.
    bool isGameComplete() const;
    bool isModeWon();

    // Life cycle.
    void loadLevel();
    Json createEmptyLevel();
    void createLevel();
    Json generateNumbers();
    Json generateEquation();
    void saveLevel(bool completed);
    void resetLevel();
    void newEquation() override;
    void nextLevel();
    void suddenlyDie();
    void updateLevelPoints(std::int64_t points);

    void addAchievement(Json ach);
    Json& getAchievements() { return achievementsAchieved; }
    void resetAchievementsAchieved();
    void setEquationStats(double time);

    // The selection, which the wheel's number widgets and the GPS build.
    void handleInput(const InputEvent& event);
    void addNumber(std::int64_t index, std::optional<Vec2> pos);
    void addNumber(std::int64_t index) override { addNumber(index, std::nullopt); }
    // Whether the widget at pos holds the number chosen just before the last one.
    bool canRemoveNumber(Vec2 pos) const;
    void removeNumber();
    // Lets go of the whole selection without judging it (the back request of the keyboard).
    void clearSelection();
    Json getSelectedNumbers();
    // Empty as soon as one entry has no position.
    std::vector<Vec2> getSelectedNumberPositions() const;
    // Ends the selection and judges it.
    void checkNums() override;
    // Judges an answer string against the current equation and applies the outcome.
    void checkSolution(std::string_view userInput, const Json& selectedNumbers);

    void handleLevelRoute(const Route& route);

    Signal<> Level_selectedNumbersChanged;
    Signal<> Level_noGuess;
    // isRealGuess: false for a wrong count of two or more numbers, true for a wrong value.
    Signal<bool> Level_badGuess;
    // {"prevPoints", "selectedNumbers", "solvedEquationIndex"}, once the answer is stored.
    Signal<const Json&> Level_equationSolved;
    Signal<> Level_resetWheel;
    // "timeout", "die" or "win_initial".
    Signal<const std::string&> Level_showMessage;
    // The answer time of a solved equation, in seconds.
    Signal<double> Level_setEquationStats;

private:
    bool onLevelRoute() const;
    std::string getMode() const;
    bool isArcade() const { return getMode() != "journey"; }

    History& history_;
    Database& database_;
    Global& global_;
    Functions& functions_;
    GlobalMath& globalMath_;
    LevelRecipe& recipe_;
    const WorldStore& worlds_;
    ProfileStore& profiles_;
    const ModeStore& modes_;
    AchievementsStore& achievements_;
    LevelFileText fileText_;
};

} // namespace numbleap
