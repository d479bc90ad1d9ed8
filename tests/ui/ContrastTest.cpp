#include "ui/Contrast.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

TEST(ContrastTest, RatiosOfKnownPairsEitherWayRound) {
    struct Case {
        Color a;
        Color b;
        double ratio;
    };
    // Black on white is the most there is; #777 on white falls just short of 4.5:1.
    for (const Case& c :
         {Case{BLACK, WHITE, 21}, Case{WHITE, WHITE, 1}, Case{{0x77, 0x77, 0x77, 255}, WHITE, 4.48},
          Case{{0xff, 0x92, 0x00, 255}, WHITE, 2.24},
          Case{{0x13, 0x1f, 0x3b, 255}, {0xff, 0x92, 0x00, 255}, 7.28}}) {
        EXPECT_NEAR(contrast::ratio(c.a, c.b), c.ratio, 0.01);
        EXPECT_NEAR(contrast::ratio(c.b, c.a), c.ratio, 0.01);
    }
}

TEST(ContrastTest, AlphaIsLeftOut) {
    EXPECT_DOUBLE_EQ(contrast::ratio(BLACK.withAlpha(0), WHITE), 21);
}

} // namespace
} // namespace numbleap
