#include "base/Saturating.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();

TEST(Saturating, SumsAndProductsStopAtTheLimitOnTheirSide) {
    const struct {
        std::int64_t a;
        std::int64_t b;
        std::int64_t sum;
        std::int64_t product;
    } cases[] = {
        {3, 4, 7, 12},       {-3, 4, 1, -12},     {MAX, 1, MAX, MAX},
        {MIN, -1, MIN, MAX}, {MAX, -MAX, 0, MIN}, {MIN / 2, 3, MIN / 2 + 3, MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(saturatingMultiply(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
}

} // namespace
} // namespace numbleap
