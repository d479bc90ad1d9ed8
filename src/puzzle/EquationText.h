#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

// Helpers over the texts of equations and answers.

// True when the two values differ by at most 0.01: how close an answer must come to the result.
bool isBasicallyEqual(double num1, double num2);

// The one-character texts of a text, in order.
std::vector<std::string> splitCharacters(std::string_view text);

// The digits of the last operand of an equation text, without its sign, whether or not the text
// ends with an operator: "12+3-" gives "3", "4*-7" gives "7".
std::string getLastNum(std::string_view eq);

// The answer string of numbers put into the blanks in order, with the equation's operators (ops,
// as splitString leaves them) between them: 3, 4, 2 and "+", "*" give "3+4*2".
std::string answerText(const std::vector<double>& numbers, const std::vector<std::string>& ops);

// The number of operands and operators before "=": operandCount × 2 − 1.
std::int64_t getEquationLength(std::int64_t operandCount);

} // namespace numbleap
