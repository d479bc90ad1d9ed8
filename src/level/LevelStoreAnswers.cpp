/*
 * Turns presses and releases into a selection of wheel numbers, and the selection into a judged
 * answer. A release on a loaded level hands over to checkNums, which empties the selection, joins
 * the chosen numbers with the equation's operators and passes the text to checkSolution. A right
 * answer is stored, followed in an arcade run by points and a new equation, then announced and
 * saved. A wrong one resets the streak and in two modes ends the run. The current equation's index
 * is the number of solved ones, so storing an answer moves the level on.
 */
#include "base/Console.h"
#include "core/Global.h"
#include "level/LevelStore.h"
#include "progression/ProfileStore.h"
#include "puzzle/EquationText.h"
#include "puzzle/Functions.h"
#include "puzzle/GlobalMath.h"

#include <utility>

namespace numbleap {

void LevelStore::handleInput(const InputEvent& event) {
    const bool press = event.kind == InputEvent::Kind::PointerPress;
    if ((!press && event.kind != InputEvent::Kind::PointerRelease) || !onLevelRoute() ||
        !isLevelLoaded()) {
        return;
    }
    // A press anywhere starts a swipe, on a button too: its release is judged before the button
    // acts on it.
    if (press) {
        state.isSwiping = true;
    } else if (state.isSwiping) {
        state.isSwiping = false;
        checkNums();
    }
}

void LevelStore::addNumber(std::int64_t index, std::optional<Vec2> pos) {
    if (index < 0 || index >= static_cast<std::int64_t>(getNumbers().size())) {
        console::printLine("addNumber: the wheel has no number at position " +
                           std::to_string(index));
        return;
    }
    state.selectedNumberDescriptors.push_back({index, pos});
    Level_selectedNumbersChanged.emit();
}

bool LevelStore::canRemoveNumber(Vec2 pos) const {
    const auto& selection = state.selectedNumberDescriptors;
    // Stepping back onto the number before the last undoes the last: with two chosen, entry 2 - 2
    // = 0 is compared. An entry without a position equals no pos.
    return selection.size() >= 2 && selection[selection.size() - 2].pos == pos;
}

void LevelStore::removeNumber() {
    if (state.selectedNumberDescriptors.empty()) {
        return;
    }
    state.selectedNumberDescriptors.pop_back();
    Level_selectedNumbersChanged.emit();
}

void LevelStore::clearSelection() {
    if (state.selectedNumberDescriptors.empty()) {
        return;
    }
    state.selectedNumberDescriptors.clear();
    Level_selectedNumbersChanged.emit();
}

Json LevelStore::getSelectedNumbers() {
    const Json& wheel = getNumbers();
    Json numbers = Json::array();
    for (const SelectionDescriptor& entry : state.selectedNumberDescriptors) {
        // An index the wheel does not hold is skipped, so the result can be shorter than the
        // selection; checkNums compares the two counts.
        if (entry.index >= 0 && static_cast<std::size_t>(entry.index) < wheel.size()) {
            numbers.push_back(wheel[static_cast<std::size_t>(entry.index)]);
        }
    }
    return numbers;
}

std::vector<Vec2> LevelStore::getSelectedNumberPositions() const {
    std::vector<Vec2> positions;
    for (const SelectionDescriptor& entry : state.selectedNumberDescriptors) {
        if (!entry.pos) {
            return {};
        }
        positions.push_back(*entry.pos);
    }
    return positions;
}

void LevelStore::checkNums() {
    if (!isLevelLoaded()) {
        return;
    }
    const Json equation = getCurrentEquation();
    const Json chosen = getSelectedNumbers();
    // Emptied before judging, so whoever hears the signals below finds no selection. The equation
    // and the chosen numbers had to be copied first.
    const std::size_t entries = std::exchange(state.selectedNumberDescriptors, {}).size();
    Level_selectedNumbersChanged.emit();
    if (entries == 0) {
        return;
    }
    // Half the token count, rounded down, is the number of blanks: 4 or 5 tokens ask for two
    // numbers. With every equation solved it is 0, so a selection ends here.
    if (entries != equation.size() / 2 || chosen.size() != entries) {
        if (entries > 1) {
            Level_badGuess.emit(false);
        } else {
            Level_noGuess.emit();
        }
        return;
    }
    // The i-th number chosen fills the i-th blank, between the equation's own operators.
    globalMath_.splitString(equation);
    std::vector<double> numbers;
    for (const Json& number : chosen) {
        numbers.push_back(realOf(number));
    }
    checkSolution(answerText(numbers, globalMath_.ops), chosen);
}

void LevelStore::checkSolution(std::string_view userInput, const Json& selectedNumbers) {
    if (!isLevelLoaded()) {
        return;
    }
    const Json equation = getCurrentEquation();
    if (equation.empty()) {
        console::printLine("checkSolution: every equation of level " + getKey() + " is solved");
        return;
    }
    const Json value = globalMath_.checkSolution(userInput);
    const std::string mode = getMode();
    // An answer that cannot be worked out is wrong, whatever the result.
    if (value.is_null() || !functions_.isBasicallyEqual(realOf(value), realOf(equation.back()))) {
        // In the other modes the same equation stays current, because nothing is stored.
        if (mode == "suddenDeath" || mode == "gauntlet") {
            suddenlyDie();
        }
        global_.resetCurrentStreak();
        Level_badGuess.emit(true);
        return;
    }

    // Both are read before the answer is stored, which raises the index by one, and before the
    // points are added.
    const std::int64_t index = getCurrentEquationIndex();
    const std::int64_t prevPoints = getPoints();
    getSolvedEquations()[std::to_string(index)] = selectedNumbers;
    resetHints();
    if (mode != "journey") {
        // The record holds the solved equations only, the one just solved among them.
        if (getEquations().size() % WHEEL_RESET_INTERVAL == 0) {
            setNumbers(generateNumbers());
            Level_resetWheel.emit();
        }
        // The streak from before this answer: the level screen updates it on equationSolved.
        updateLevelPoints(functions_.calculateGemsAward(equation, global_.getCurrentStreak()));
        // Generated before getEquations is called, so that no reference into the record is held
        // while generateEquation works on it.
        Json next = generateEquation();
        getEquations().push_back(std::move(next));
    }
    global_.save();
    Level_equationSolved.emit(Json{{"prevPoints", prevPoints},
                                   {"selectedNumbers", selectedNumbers},
                                   {"solvedEquationIndex", index}});
    // In a journey level of five equations the fifth answer gives index 5 and completes it; an
    // arcade run has just been given another equation and goes on.
    if (getCurrentEquationIndex() >= static_cast<std::int64_t>(getEquations().size())) {
        saveLevel(true);
        profiles_.completeLevel(getCurrentLevel());
    } else {
        saveLevel(false);
    }
}

} // namespace numbleap
