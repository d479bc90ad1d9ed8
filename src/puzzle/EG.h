// EG, the equation generator: builds one equation from a preset and the wheel of numbers.
#pragma once

#include "core/JsonValues.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

class Functions;
class GlobalMath;

// One element added to an equation under construction, and the wheel entries still unused.
struct EquationStep {
    std::string nextChar;
    std::vector<std::int64_t> numbers;
};

// The equation generator. It picks operators by their weights and operands from the wheel, each
// wheel entry at most once, so that every division is whole and no subtraction takes more than
// the magnitude of the operand before it; it avoids repeating the skeleton (operators and result)
// of the equations it is given. Generation always ends: data that make an equation impossible
// give a plain sum of wheel numbers, with one console line.
class EG {
public:
    // Repeats rejected in a row before a repeat is taken anyway.
    static constexpr int MAX_STRAIGHT_REPEATS = 20;
    // Failed attempts before a generation gives up on the preset's operators.
    static constexpr int MAX_FAILED_ATTEMPTS = 2000;

    EG(Functions& functions, GlobalMath& globalMath);

    // Candidates rejected as repeats since the last accepted equation.
    int straightRepeats = 0;

    // A new equation as tokens, from operandCount different wheel entries of numbers (neither the
    // wheel nor availableOps is changed). allowNegatives keeps a rolled "-" even when no entry
    // left is small enough, instead of rolling another operator.
    Json generateEquation(const Json& availableOps, std::int64_t operandCount,
                          const Json& equations, const Json& numbers, bool allowNegatives);
    // The element at position i (operands at even positions), or nothing when the attempt fails.
    std::optional<EquationStep> addToEquation(std::int64_t i, const std::string& equation,
                                              const Json& availableOps,
                                              std::vector<std::int64_t> copy, bool allowNegatives);
    std::string getOp(const Json& availableOps);
    // The entries that may follow the final "/" of eq: not 0, not above the run before the "/",
    // dividing it, and dividing the whole product term too, so a negative operand inside a run of
    // divisions cannot make the result a fraction (12/-4/2).
    std::vector<std::int64_t> getPossibleDivisors(std::string_view eq,
                                                  const std::vector<std::int64_t>& nums);
    // The entries not above the whole value of lastNum.
    std::vector<std::int64_t> getPossibleSubtractors(std::string_view lastNum,
                                                     const std::vector<std::int64_t>& nums) const;
    // The text of the value of the run before the final character of eq: back to the last "+" or
    // "-" character, which may be the sign of a negative operand.
    std::string getMicroSolution(std::string_view eq);
    // "=" and the text of the value of eq.
    std::string getSolution(std::string_view eq);
    // The tokens of eq, or nothing when its skeleton repeats one of equations (until the repeats
    // in a row reach MAX_STRAIGHT_REPEATS, after which a repeat is taken).
    Json checkEquation(std::string_view eq, const Json& equations);

    // Equation text to tokens: 5+-3=2 gives 5, "+", -3, "=", 2.
    Json splitEquation(std::string_view eq) const;
    // The skeleton of an equation text or of tokens: the non-number elements before "=", then "="
    // and everything after it. A negative operand's sign is a character of the text, so the text
    // 5+-3=2 gives +-=2 while its tokens give +=2.
    std::string stripEquation(const Json& eq) const;

private:
    std::string stripText(std::string_view eq) const;
    std::vector<std::string> skeletonsOf(const Json& equations) const;
    // checkEquation against skeletons worked out once per generation.
    Json acceptUnlessRepeat(std::string_view eq, const std::vector<std::string>& skeletons);
    std::int64_t wholeTermBeforeDivision(std::string_view eq);
    Json fallbackEquation(std::int64_t operandCount, const std::vector<std::int64_t>& wheel,
                          const std::string& reason);

    Functions& functions_;
    GlobalMath& globalMath_;
};

} // namespace numbleap
