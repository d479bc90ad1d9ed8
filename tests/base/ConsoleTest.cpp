/*
 * Checks that captures nest: the inner one takes the line printed during its life, and its end
 * hands printing back to the outer.
 */
#include "base/Console.h"

#include <gtest/gtest.h>

namespace numbleap {
namespace {

TEST(Console, CaptureTakesLinesAndGivesThemBackWhenItEnds) {
    console::Capture outer;
    {
        console::Capture inner;
        console::printLine("inner line");
        EXPECT_TRUE(inner.contains("inner"));
    }
    console::printLine("outer line");
    ASSERT_EQ(outer.lines().size(), 1u);
    EXPECT_EQ(outer.lines()[0], "outer line");
}

} // namespace
} // namespace numbleap
