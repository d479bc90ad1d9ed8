/*
 * Judges a generated equation from its tokens alone, for use by the generator tests. It walks the
 * tokens once, taking operands off a count of the wheel's entries and working out the value with
 * multiplication and division first. It then compares that value with the stated result and with
 * the program's own evaluator, and returns at the first fault.
 */
#pragma once

#include "core/JsonValues.h"
#include "puzzle/GlobalMath.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace numbleap::test {

// What is wrong with a generated equation, or "" when it keeps every rule of the generator:
// operands are wheel entries, each used at most once; divisions are whole; no subtraction takes
// more than the magnitude of the operand before it; the result is the equation's value.
inline std::string equationFault(const Json& tokens, const Json& wheel) {
    // With n operands there are 2n + 1 tokens, so the size is odd and at least 3, as in 4 = 4.
    if (!tokens.is_array() || tokens.size() < 3 || tokens.size() % 2 == 0) {
        return "not equation tokens: " + tokens.dump();
    }
    const std::size_t equalsAt = tokens.size() - 2;
    if (tokens[equalsAt] != "=") {
        return "no \"=\" before the result: " + tokens.dump();
    }
    std::map<std::int64_t, int> unused;
    for (const Json& number : wheel) {
        ++unused[wholeOf(number)];
    }
    std::string text;
    // The term holds the current run of products, the sum holds the finished terms, and sumOp is
    // the sign waiting for the current term. For 12/3+2 the term goes 12, 4; the plus moves 4 into
    // the sum, and the final 2 makes 6.
    std::int64_t term = 0;
    std::int64_t sum = 0;
    char sumOp = '+';
    for (std::size_t i = 0; i < equalsAt; ++i) {
        const std::string element = tokens[i].get<std::string>();
        text += element;
        if (i % 2 == 1) {
            if (element != "+" && element != "-" && element != "*" && element != "/") {
                return "unknown operator " + element + " in " + tokens.dump();
            }
            continue;
        }
        // Converting there and back refuses other spellings of a number, such as 007.
        if (!isWholeNumberText(element) || std::to_string(wholeValue(element)) != element) {
            return "operand " + element + " is not a whole number in " + tokens.dump();
        }
        const std::int64_t operand = wholeValue(element);
        // A number that is not on the wheel starts at 0 here and drops to -1, just like one used
        // too often.
        if (--unused[operand] < 0) {
            return "operand " + element + " is not left on the wheel " + wheel.dump() + " in " +
                   tokens.dump();
        }
        const std::string op = i == 0 ? "+" : tokens[i - 1].get<std::string>();
        // The limit is the single operand before the minus, not its term: 5*3-4 is refused because
        // 4 is more than 3. A minus is never at the first operand, so two tokens back exists.
        if (op == "-" && operand > std::llabs(wholeValue(tokens[i - 2].get<std::string>()))) {
            return "a subtraction takes too much in " + tokens.dump();
        }
        if (op == "*") {
            term *= operand;
        } else if (op == "/") {
            if (term % operand != 0) {
                return "a division is not whole in " + tokens.dump();
            }
            term /= operand;
        } else {
            sum += sumOp == '+' ? term : -term;
            sumOp = op[0];
            term = operand;
        }
    }
    // The last term has no operator after it to add it, so it is added here.
    sum += sumOp == '+' ? term : -term;
    const std::string result = tokens.back().get<std::string>();
    if (result != std::to_string(sum)) {
        return "the result is not " + std::to_string(sum) + " in " + tokens.dump();
    }
    GlobalMath math;
    if (valueText(math.checkSolution(text)) != result) {
        return "the evaluator disagrees with the result of " + tokens.dump();
    }
    return "";
}

} // namespace numbleap::test
