/*
 * Evaluates equation texts in two passes over shared working members, and tests numbers for
 * primality. checkSolution splits the text, lets evaluate work out products and quotients while
 * writing the remaining sum into newStr, splits that sum again, and lets finish add and subtract
 * from left to right. For "2+3*4-1" the sum text is "2+12-1" and the value 13. Each split replaces
 * nums, ops and newStr, so a caller must read them before the next call.
 */
#include "puzzle/GlobalMath.h"

#include "puzzle/EquationTokens.h"

namespace numbleap {

namespace {

// Below this, trial division is quick enough.
constexpr std::uint64_t SMALL_PRIME_LIMIT = 1'000'000'000'000;

bool isNumberLike(std::string_view element) {
    return isNumberToken(element) || element == ".";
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
            // A number grows across elements, so the characters "1" and "2" become "12".
            current += element;
        } else if (started) {
            nums.push_back(std::move(current));
            ops.emplace_back(element);
            started = false;
            // A moved-from string has unspecified content, so it must be cleared before reuse.
            current.clear();
        } else {
            // With no digit seen yet, the element is a sign: "12*-3" gives the numbers "12" and
            // "-3" and the single operator "*".
            current += element;
        }
    }
    // Pushed even when empty, so nums is never empty and has one entry more than ops; tokens
    // ending in "=" leave an empty last number.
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
    // Owns the texts, because splitElements sees them only as views.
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
    // The copy is needed: splitElements clears newStr before it reads the characters, and views
    // into newStr itself would lose their text.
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
            // The term to the left is complete once a sum operator follows. A negative product
            // writes text such as "2+-12", which the next split reads as 2 and -12.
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
        // Division by 0 does not give nothing but an infinity or NaN, as floating-point arithmetic
        // defines.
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
    if (num % 2 == 0 || num % 3 == 0) {
        return false;
    }
    const auto n = static_cast<std::uint64_t>(num);
    if (n < SMALL_PRIME_LIMIT) {
        // With multiples of 2 and 3 gone, a divisor can only lie one below or above a multiple of
        // 6: 5 and 7, then 11 and 13. The limit keeps i at or below a million.
        for (std::uint64_t i = 5; i * i <= n; i += 6) {
            if (n % i == 0 || n % (i + 2) == 0) {
                return false;
            }
        }
        return true;
    }
    // Numbers this large only come from damaged saves; Miller-Rabin with these bases is exact for
    // every 64-bit number and answers at once where trial division would freeze the game.
    __extension__ using Wide = unsigned __int128;
    const auto mulMod = [n](std::uint64_t a, std::uint64_t b) {
        // The product of two 64-bit values needs up to 128 bits before the remainder is taken.
        return static_cast<std::uint64_t>(static_cast<Wide>(a) * b % n);
    };
    const auto powMod = [&](std::uint64_t base, std::uint64_t exponent) {
        std::uint64_t result = 1;
        for (base %= n; exponent > 0; exponent >>= 1, base = mulMod(base, base)) {
            if (exponent & 1) {
                result = mulMod(result, base);
            }
        }
        return result;
    };
    // Writes n - 1 as odd × 2^twos; for 13 that would be 3 × 2^2.
    std::uint64_t odd = n - 1;
    int twos = 0;
    for (; odd % 2 == 0; odd /= 2) {
        ++twos;
    }
    for (const std::uint64_t base : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
        std::uint64_t x = powMod(base, odd);
        if (x == 1 || x == n - 1) {
            continue;
        }
        bool composite = true;
        // A base passes if repeated squaring reaches n - 1. For 13 and base 2, 2^3 gives 8, and 8
        // squared leaves 12, so it passes. One failing base proves n composite.
        for (int i = 1; i < twos && composite; ++i) {
            x = mulMod(x, x);
            composite = x != n - 1;
        }
        if (composite) {
            return false;
        }
    }
    return true;
}

} // namespace numbleap
