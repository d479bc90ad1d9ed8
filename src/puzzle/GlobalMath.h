// GlobalMath, the evaluator: the value of an equation text and whether an answer is right.
#pragma once

#include "core/JsonValues.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

// The evaluator of answers and equations. It works through text: every product or quotient term
// is written into a sum text with at most six decimals before the sums are taken, so 1/3+1/3 is
// 0.666666 while 2/3 alone is 0.666667. Its working members are overwritten by every call.
class GlobalMath {
public:
    // Number texts and operators of the last split; the level service reads `ops` right after its
    // own splitString over an equation's tokens (the operators in order, then "=").
    std::vector<std::string> nums;
    std::vector<std::string> ops;
    // The sum text that the product pass of checkSolution builds.
    std::string newStr;

    // The value of an answer string or of an equation text without "=": a text when it holds no
    // "+" or "-" operator, otherwise a real. Nothing when an unknown operator stands in the sum.
    Json checkSolution(std::string_view solution);

    // Splits a text character by character, or equation tokens entry by entry (numbers count as
    // their text), into `nums` and `ops`; a "-" at the start or after an operator signs the
    // number that follows. Empties `newStr`.
    void splitString(const Json& s);

    // The four operators on two values (texts by their real value); nothing for any other op.
    std::optional<double> doMath(const Json& a, const Json& b, std::string_view op) const;

    // True for every number of 3 or less (negatives included), else the ordinary primality test.
    static bool isPrime(std::int64_t num);

private:
    template <typename Elements> void splitElements(const Elements& elements);
    void splitText(std::string_view s);
    // The product pass and the sum pass, each over the operators from position i.
    Json evaluate(std::size_t i, Json num);
    Json finish(std::size_t i, Json num);
};

} // namespace numbleap
