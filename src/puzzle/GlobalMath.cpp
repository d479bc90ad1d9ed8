#include "puzzle/GlobalMath.h"

namespace numbleap {

namespace {

bool isNumberLike(std::string_view element) {
    return wholeValue(element) != 0 || element == "0" || element == ".";
}

} // namespace

template <typename Elements> void GlobalMath::splitElements(const Elements& elements) {
    newStr.clear();
    nums.clear();
    ops.clear();
    std::string current;
    bool started = false;
    for (const std::string_view element : elements) {
        if (isNumberLike(element)) {
            started = true;
            current += element;
        } else if (started) {
            nums.push_back(std::move(current));
            ops.emplace_back(element);
            started = false;
            current.clear();
        } else {
            current += element;
        }
    }
    nums.push_back(std::move(current));
}

void GlobalMath::splitText(std::string_view s) {
    std::vector<std::string_view> characters;
    characters.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        characters.push_back(s.substr(i, 1));
    }
    splitElements(characters);
}

void GlobalMath::splitString(const Json& s) {
    if (s.is_string()) {
        splitText(s.get_ref<const std::string&>());
        return;
    }
    std::vector<std::string> texts;
    if (s.is_array()) {
        texts.reserve(s.size());
        for (const Json& entry : s) {
            texts.push_back(valueText(entry));
        }
    }
    splitElements(texts);
}

Json GlobalMath::checkSolution(std::string_view solution) {
    splitText(solution);
    evaluate(0, Json(nums.front()));
    splitText(std::string(newStr));
    return finish(0, Json(nums.front()));
}

Json GlobalMath::evaluate(std::size_t i, Json num) {
    for (; i < ops.size(); ++i) {
        const std::string& op = ops[i];
        const Json next(i + 1 < nums.size() ? nums[i + 1] : std::string());
        if (op == "*" || op == "/") {
            const std::optional<double> value = doMath(num, next, op);
            num = value ? Json(*value) : Json();
        } else {
            newStr += valueText(num);
            newStr += op;
            num = next;
        }
    }
    newStr += valueText(num);
    return num;
}

Json GlobalMath::finish(std::size_t i, Json num) {
    for (; i < ops.size(); ++i) {
        const Json next(i + 1 < nums.size() ? nums[i + 1] : std::string());
        const std::optional<double> value = doMath(num, next, ops[i]);
        num = value ? Json(*value) : Json();
    }
    return num;
}

std::optional<double> GlobalMath::doMath(const Json& a, const Json& b, std::string_view op) const {
    const double left = realOf(a);
    const double right = realOf(b);
    if (op == "*") {
        return left * right;
    }
    if (op == "/") {
        return left / right;
    }
    if (op == "+") {
        return left + right;
    }
    if (op == "-") {
        return left - right;
    }
    return std::nullopt;
}

bool GlobalMath::isPrime(std::int64_t num) {
    if (num <= 3) {
        return true;
    }
    // Trying divisors up to the square root finds the same composites as trying up to num / 3.
    for (std::int64_t i = 2; i <= num / i; ++i) {
        if (num % i == 0) {
            return false;
        }
    }
    return true;
}

} // namespace numbleap
