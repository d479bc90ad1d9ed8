#pragma once

#include "core/JsonValues.h"
#include "puzzle/GlobalMath.h"

#include <vector>

namespace numbleap {

// Every choice of wheel numbers that answers an equation: each wheel entry taken at most once,
// the k-th number chosen filling the k-th blank, judged as a player's answer is (the evaluator,
// then within 0.01 of the result). Choices are told apart by their values, as the player sees
// them: equal numbers at two places of the wheel make one choice, not two.
class RightChoices {
public:
    explicit RightChoices(GlobalMath& globalMath) : globalMath_(globalMath) {}

    // The right choices in the order the wheel's values first appear, each a list of numbers.
    std::vector<Json> of(const Json& tokens, const Json& wheel);

private:
    // Tries every way to fill the blanks from the values still available (count per value).
    void fill(std::size_t blank);
    // The value of the choice in plain double arithmetic, "*" and "/" before "+" and "-".
    double plainValue() const;

    GlobalMath& globalMath_;
    std::vector<double> values_;
    std::vector<int> left_;
    std::vector<std::string> ops_;
    std::vector<double> chosen_;
    double result_ = 0;
    std::vector<Json> found_;
};

} // namespace numbleap
