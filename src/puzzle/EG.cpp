/*
 * Builds an equation text piece by piece, alternating operands and operators, then appends the
 * result and cuts the text into tokens. generateEquation checks its input and loops: addToEquation
 * supplies each piece along with the wheel entries still unused, getSolution evaluates the text,
 * and acceptUnlessRepeat returns tokens, or null for another try. Dead ends are counted within one
 * call, while repeats are counted in straightRepeats, which lasts between calls until an equation
 * is accepted. When the input or too many dead ends rule an equation out, fallbackEquation makes a
 * plain sum instead.
 */
#include "puzzle/EG.h"

#include "base/Console.h"
#include "puzzle/EquationTokens.h"
#include "puzzle/Functions.h"
#include "puzzle/GlobalMath.h"

#include <algorithm>

namespace numbleap {

namespace {

bool isOperator(std::string_view text) {
    return text == "+" || text == "-" || text == "*" || text == "/";
}

Json without(const Json& table, const std::string& key) {
    Json copy = table.is_object() ? table : Json::object();
    copy.erase(key);
    return copy;
}

// Where the run before the final character of eq starts: just after the last "+" or "-".
std::size_t runBegin(std::string_view eq) {
    // eq must not be empty, or size() - 1 would wrap around; both callers test for that. For
    // "12+8/" the result is 3, the position of the 8.
    std::size_t begin = eq.size() - 1;
    while (begin > 0 && eq[begin - 1] != '+' && eq[begin - 1] != '-') {
        --begin;
    }
    return begin;
}

// Whether the run starting at begin was cut short by the sign of a negative operand rather than
// by an operator between two operands.
bool runFollowsSign(std::string_view eq, std::size_t begin) {
    // In "12/-4/" the run "4" follows a "-" with "/" before it, so that is a sign. In "12-4/" a
    // digit comes before the "-", so it is a subtraction.
    return begin >= 1 && eq[begin - 1] == '-' && (begin == 1 || !isDigit(eq[begin - 2]));
}

// Keeps order and duplicates. Anything but an array gives an empty wheel, which generateEquation
// then sends to the fallback.
std::vector<std::int64_t> wholeNumbersOf(const Json& numbers) {
    std::vector<std::int64_t> wheel;
    if (numbers.is_array()) {
        wheel.reserve(numbers.size());
        for (const Json& number : numbers) {
            wheel.push_back(wholeOf(number));
        }
    }
    return wheel;
}

std::string wheelText(const std::vector<std::int64_t>& wheel) {
    return Json(wheel).dump();
}

} // namespace

EG::EG(Functions& functions, GlobalMath& globalMath)
    : functions_(functions), globalMath_(globalMath) {}

Json EG::generateEquation(const Json& availableOps, std::int64_t operandCount,
                          const Json& equations, const Json& numbers, bool allowNegatives) {
    const std::vector<std::int64_t> wheel = wholeNumbersOf(numbers);
    if (operandCount < 1 || operandCount > static_cast<std::int64_t>(wheel.size())) {
        return fallbackEquation(operandCount, wheel,
                                std::to_string(operandCount) + " operands do not fit the wheel " +
                                    wheelText(wheel));
    }
    // A single operand needs no operator, so an unweighted table matters only from two operands
    // up.
    if (operandCount > 1 && functions_.getMax(availableOps) <= 0) {
        return fallbackEquation(operandCount, wheel,
                                "no operator has a weight in " + availableOps.dump());
    }
    const std::int64_t length = functions_.getEquationLength(operandCount);
    const std::vector<std::string> storedSkeletons = skeletonsOf(equations);
    // Not reset after a rejected repeat, and repeats have their own limit, so the loop has to end.
    int failedAttempts = 0;
    while (true) {
        // Each attempt starts from the full wheel, because addToEquation takes the list over and
        // gives back nothing when it fails.
        std::vector<std::int64_t> copy = wheel;
        std::string equation;
        bool failed = false;
        for (std::int64_t i = 0; i < length; ++i) {
            std::optional<EquationStep> step =
                addToEquation(i, equation, availableOps, std::move(copy), allowNegatives);
            if (!step) {
                failed = true;
                break;
            }
            copy = std::move(step->numbers);
            equation += step->nextChar;
        }
        if (failed) {
            if (++failedAttempts >= MAX_FAILED_ATTEMPTS) {
                return fallbackEquation(operandCount, wheel,
                                        "the operators " + availableOps.dump() +
                                            " give no equation of " + std::to_string(operandCount) +
                                            " operands from " + wheelText(wheel) + " in " +
                                            std::to_string(MAX_FAILED_ATTEMPTS) + " attempts");
            }
            continue;
        }
        // The result must be appended before the repeat check, since it is part of the skeleton.
        equation += getSolution(equation);
        Json tokens = acceptUnlessRepeat(equation, storedSkeletons);
        if (!tokens.is_null()) {
            return tokens;
        }
    }
}

std::optional<EquationStep> EG::addToEquation(std::int64_t i, const std::string& equation,
                                              const Json& availableOps,
                                              std::vector<std::int64_t> copy, bool allowNegatives) {
    if (i % 2 == 1) {
        std::string el = getOp(availableOps);
        // Tests the divisors as though the "/" were already in the text, because
        // getPossibleDivisors expects it as the final character.
        const bool noDivisor = el == "/" && getPossibleDivisors(equation + "/", copy).empty();
        const bool noSubtractor =
            el == "-" && !allowNegatives &&
            getPossibleSubtractors(functions_.getLastNum(equation), copy).empty();
        if (noDivisor || noSubtractor) {
            // Rolls once more without the refused operator. The second choice is not tested here:
            // if no operand fits it, the next step returns nothing and the attempt fails.
            const Json others = without(availableOps, el);
            if (functions_.getMax(others) <= 0) {
                return std::nullopt;
            }
            el = getOp(others);
        }
        // Stops a key that is no operator, such as "%", from getting into the equation text.
        if (!isOperator(el)) {
            return std::nullopt;
        }
        return EquationStep{std::move(el), std::move(copy)};
    }

    std::vector<std::int64_t> candidates;
    if (!equation.empty() && equation.back() == '/') {
        candidates = getPossibleDivisors(equation, copy);
    } else if (!equation.empty() && equation.back() == '-') {
        candidates = getPossibleSubtractors(functions_.getLastNum(equation), copy);
    } else {
        // At the start and after "+" or "*", any unused entry will do.
        candidates = copy;
    }
    // Must precede the roll: with no candidates, last would be -1 and the index would be out of
    // range.
    if (candidates.empty()) {
        return std::nullopt;
    }
    const auto last = static_cast<std::int64_t>(candidates.size()) - 1;
    const std::int64_t picked = candidates[static_cast<std::size_t>(functions_.rng(0, last))];
    // Removes one occurrence only, so from 3, 3, 5 a picked 3 leaves 3, 5. The search succeeds
    // because candidates are taken from copy.
    copy.erase(std::find(copy.begin(), copy.end(), picked));
    return EquationStep{std::to_string(picked), std::move(copy)};
}

std::string EG::getOp(const Json& availableOps) {
    return valueText(functions_.rollDie(availableOps));
}

// Two values are tested because the run stops at a sign. For "12/-4/" the run is 4 but the whole
// term is -3: 2 divides 4 and not -3, so it is refused, while 1 passes. Without a sign inside the
// term, the run is the whole term and root serves for both. The test against 0 comes first to keep
// % from dividing by zero.
std::vector<std::int64_t> EG::getPossibleDivisors(std::string_view eq,
                                                  const std::vector<std::int64_t>& nums) {
    const std::int64_t root = wholeValue(getMicroSolution(eq));
    const bool signInsideTerm = !eq.empty() && runFollowsSign(eq, runBegin(eq));
    const std::int64_t term = signInsideTerm ? wholeTermBeforeDivision(eq) : root;
    std::vector<std::int64_t> divisors;
    for (const std::int64_t number : nums) {
        if (number != 0 && number <= root && root % number == 0 && term % number == 0) {
            divisors.push_back(number);
        }
    }
    return divisors;
}

// After a 5, the entries 3 and -2 qualify and 7 does not; negative entries pass under any bound of
// 0 or more.
std::vector<std::int64_t> EG::getPossibleSubtractors(std::string_view lastNum,
                                                     const std::vector<std::int64_t>& nums) const {
    const std::int64_t bound = wholeValue(lastNum);
    std::vector<std::int64_t> subtractors;
    std::copy_if(nums.begin(), nums.end(), std::back_inserter(subtractors),
                 [bound](std::int64_t number) { return number <= bound; });
    return subtractors;
}

std::string EG::getMicroSolution(std::string_view eq) {
    if (eq.empty()) {
        return getSolution(eq).substr(1);
    }
    const std::size_t begin = runBegin(eq);
    // Leaves out the final character, and substr(1) drops the "=" that getSolution puts in front:
    // "7+6*2/" evaluates "6*2" and gives "12".
    return getSolution(eq.substr(begin, eq.size() - 1 - begin)).substr(1);
}

std::int64_t EG::wholeTermBeforeDivision(std::string_view eq) {
    // The term reaches back to the last "+" or "-" that stands between two operands; a "-" at the
    // start or after another operator is the sign of a negative operand and belongs to the term.
    const std::size_t end = eq.empty() ? 0 : eq.size() - 1;
    std::size_t begin = 0;
    // p runs from end - 1 down to 1, so eq[p - 1] stays in range. In "5+12/-4/" the "-" follows
    // "/" and is passed over, the "+" follows a digit, and the term is "12/-4".
    for (std::size_t p = end; p-- > 1;) {
        if ((eq[p] == '+' || eq[p] == '-') && isDigit(eq[p - 1])) {
            begin = p + 1;
            break;
        }
    }
    return wholeOf(globalMath_.checkSolution(eq.substr(begin, end - begin)));
}

std::string EG::getSolution(std::string_view eq) {
    std::string solution = "=";
    solution += valueText(globalMath_.checkSolution(eq));
    return solution;
}

Json EG::checkEquation(std::string_view eq, const Json& equations) {
    return acceptUnlessRepeat(eq, skeletonsOf(equations));
}

std::vector<std::string> EG::skeletonsOf(const Json& equations) const {
    std::vector<std::string> skeletons;
    if (equations.is_array()) {
        skeletons.reserve(equations.size());
        for (const Json& stored : equations) {
            skeletons.push_back(stripEquation(stored));
        }
    }
    return skeletons;
}

// Null means rejected, and the caller tries again. 3+4=7 and 5+2=7 share the skeleton +=7, so the
// second counts as a repeat of the first. After 20 rejections in a row the next repeat is
// accepted, which keeps generateEquation from looping forever when few skeletons are possible.
Json EG::acceptUnlessRepeat(std::string_view eq, const std::vector<std::string>& skeletons) {
    const std::string skeleton = stripText(eq);
    const bool repeat = std::find(skeletons.begin(), skeletons.end(), skeleton) != skeletons.end();
    if (repeat && straightRepeats < MAX_STRAIGHT_REPEATS) {
        ++straightRepeats;
        return nullptr;
    }
    straightRepeats = 0;
    return splitEquation(eq);
}

// The first character of a number is taken whatever it is, which lets a sign join its operand. In
// 5+-3=2 the "+" ends the 5, then the "-" opens the next token and the 3 extends it. The same
// holds for a negative result after "=".
Json EG::splitEquation(std::string_view eq) const {
    Json tokens = Json::array();
    std::string current;
    bool started = false;
    for (const char c : eq) {
        if (!started || isDigit(c)) {
            started = true;
            current += c;
        } else {
            started = false;
            tokens.push_back(std::move(current));
            tokens.push_back(std::string(1, c));
            // A moved-from string has an unspecified value, so it is cleared before the next
            // number.
            current.clear();
        }
    }
    tokens.push_back(std::move(current));
    return tokens;
}

std::string EG::stripEquation(const Json& eq) const {
    if (eq.is_string()) {
        return stripText(eq.get_ref<const std::string&>());
    }
    std::string skeleton;
    bool reached = false;
    if (eq.is_array()) {
        for (const Json& entry : eq) {
            const std::string element = valueText(entry);
            // Numbers are dropped only up to the "=", so the result stays in the skeleton.
            if (reached || !isNumberToken(element)) {
                skeleton += element;
            }
            reached = reached || element == "=";
        }
    }
    return skeleton;
}

std::string EG::stripText(std::string_view eq) const {
    std::string skeleton;
    bool reached = false;
    for (const char c : eq) {
        if (reached || !isDigit(c)) {
            skeleton += c;
        }
        reached = reached || c == '=';
    }
    return skeleton;
}

Json EG::fallbackEquation(std::int64_t operandCount, const std::vector<std::int64_t>& wheel,
                          const std::string& reason) {
    // The fallback counts as an accepted equation and skips the repeat check, so the run of
    // repeats starts afresh.
    straightRepeats = 0;
    // Has to return before the clamp below, whose upper bound would otherwise be 0, under its
    // lower bound of 1.
    if (wheel.empty()) {
        console::printLine("generateEquation: " + reason +
                           "; with an empty wheel there is no "
                           "equation");
        return Json::array();
    }
    // Brings an impossible count into range: 0 becomes 1, and 9 on a wheel of 5 becomes 5. The
    // operands are then the first entries in wheel order, so 3, -2, 5 with a count of 2 gives
    // 3+-2=1.
    const auto count = static_cast<std::size_t>(
        std::clamp<std::int64_t>(operandCount, 1, static_cast<std::int64_t>(wheel.size())));
    std::string equation;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            equation += '+';
        }
        equation += std::to_string(wheel[i]);
    }
    equation += getSolution(equation);
    console::printLine("generateEquation: " + reason + "; using " + equation);
    return splitEquation(equation);
}

} // namespace numbleap
