#include "puzzle/RightChoices.h"

#include "puzzle/EquationText.h"

#include <algorithm>
#include <cmath>

namespace numbleap {

namespace {

// How far the evaluator's value may lie from the plain value of the same choice: it rounds each
// product term to six decimals before summing, so by less than this for any equation of the game.
constexpr double ROUNDING_SLACK = 0.0001;

} // namespace

double RightChoices::plainValue() const {
    double sum = 0;
    double term = chosen_[0];
    char sign = '+';
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        const char op = ops_[i].empty() ? ' ' : ops_[i][0];
        if (op == '*') {
            term *= chosen_[i + 1];
        } else if (op == '/') {
            term /= chosen_[i + 1];
        } else {
            sum += sign == '-' ? -term : term;
            sign = op;
            term = chosen_[i + 1];
        }
    }
    return sum + (sign == '-' ? -term : term);
}

std::vector<Json> RightChoices::of(const Json& tokens, const Json& wheel) {
    found_.clear();
    values_.clear();
    left_.clear();
    if (!tokens.is_array() || tokens.size() < 3 || !wheel.is_array()) {
        return {};
    }
    for (const Json& number : wheel) {
        const double value = realOf(number);
        const auto known = std::find(values_.begin(), values_.end(), value);
        if (known == values_.end()) {
            values_.push_back(value);
            left_.push_back(1);
        } else {
            ++left_[static_cast<std::size_t>(known - values_.begin())];
        }
    }
    // Operands stand at the even positions, so the operators at the odd ones before "=".
    const std::size_t operands = tokens.size() / 2;
    ops_.clear();
    for (std::size_t i = 1; i + 2 < 2 * operands; i += 2) {
        ops_.push_back(valueText(tokens[i]));
    }
    result_ = realOf(tokens.back());
    chosen_.assign(operands, 0);
    fill(0);
    return std::move(found_);
}

void RightChoices::fill(std::size_t blank) {
    if (blank == chosen_.size()) {
        // Only a choice whose plain value comes close is worth the evaluator's slower work.
        if (!(std::abs(plainValue() - result_) <= 0.01 + ROUNDING_SLACK)) {
            return;
        }
        const Json value = globalMath_.checkSolution(answerText(chosen_, ops_));
        if (!value.is_null() && isBasicallyEqual(realOf(value), result_)) {
            Json choice = Json::array();
            for (const double number : chosen_) {
                choice.push_back(number);
            }
            found_.push_back(std::move(choice));
        }
        return;
    }
    for (std::size_t v = 0; v < values_.size(); ++v) {
        if (left_[v] == 0) {
            continue;
        }
        --left_[v];
        chosen_[blank] = values_[v];
        fill(blank + 1);
        ++left_[v];
    }
}

} // namespace numbleap
