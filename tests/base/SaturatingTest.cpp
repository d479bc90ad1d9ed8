/*
 * Checks that 64-bit sums, differences and products stop at the nearer limit instead of
 * overflowing, with one table row feeding all three operations.
 */
#include "base/Saturating.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();

TEST(Saturating, SumsDifferencesAndProductsStopAtTheLimitOnTheirSide) {
    // The rows sit on the edges: 0 - MIN and MIN * -1 would both be one more than MAX, so they
    // give MAX, while MAX + -MAX is an exact 0.
    const struct {
        std::int64_t a;
        std::int64_t b;
        std::int64_t sum;
        std::int64_t difference;
        std::int64_t product;
    } cases[] = {
        {3, 4, 7, -1, 12},           {-3, 4, 1, -7, -12},
        {MAX, 1, MAX, MAX - 1, MAX}, {MIN, -1, MIN, MIN + 1, MAX},
        {MAX, -MAX, 0, MAX, MIN},    {MIN / 2, 3, MIN / 2 + 3, MIN / 2 - 3, MIN},
        {0, MIN, MIN, MAX, 0},       {MIN, 1, MIN + 1, MIN, MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(saturatingSubtract(c.a, c.b), c.difference) << c.a << " - " << c.b;
        EXPECT_EQ(saturatingMultiply(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
}

} // namespace
} // namespace numbleap
