/*
 * Compares the same tween with reduced motion off and on. quarters() runs it in a tree of its own
 * and records position and fade after each quarter second, so the two runs can be compared entry
 * by entry. Both must end at the same moment, since callers chain on the end of a tween.
 */
#include "ui/Node.h"
#include "ui/SceneTree.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap {
namespace {

// What a node showed at each quarter of a one-second tween, and when the tween ended.
struct Shown {
    std::vector<Vec2> positions;
    std::vector<float> fades;
    // Stays -1 if the tween does not end during the run.
    int endedAtQuarter = -1;
};

Shown quarters(bool reduced, const std::function<Tween&(Node&)>& start) {
    SceneTree tree;
    tree.setReducedMotion(reduced);
    Node& node = tree.root().emplace<Node>();
    Shown run;
    // The end is reported inside advanceAnimations(), before that quarter is recorded, so a tween
    // ending on the fourth quarter stores 3.
    start(node).onEnd([&run] { run.endedAtQuarter = static_cast<int>(run.positions.size()); });
    // One quarter more than the tween lasts, to show that the final state stays.
    for (int quarter = 0; quarter < 5; ++quarter) {
        tree.advanceAnimations(0.25);
        run.positions.push_back(node.position());
        run.fades.push_back(node.motionFade());
    }
    return run;
}

TEST(ReducedMotionTest, AFlightFadesOutWhereItStartsAndInWhereItEndsInTheSameTime) {
    const auto flight = [](Node& node) -> Tween& {
        return node.tweenPosition({0, 0}, {100, 40}, 1, Easing::Linear);
    };
    const Shown moving = quarters(false, flight);
    const Shown fading = quarters(true, flight);
    EXPECT_EQ(moving.positions[1], (Vec2{50, 20}));
    // The first half second fades out at the start and the second fades in at the end. Entries 0
    // and 2, at 0.25 s and 0.75 s, are each midway through a fade, hence 0.5.
    EXPECT_EQ(fading.positions[0], (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(fading.fades[0], 0.5f);
    EXPECT_EQ(fading.positions[2], (Vec2{100, 40}));
    EXPECT_FLOAT_EQ(fading.fades[2], 0.5f);
    EXPECT_EQ(fading.positions.back(), (Vec2{100, 40}));
    EXPECT_FLOAT_EQ(fading.fades.back(), 1);
    EXPECT_EQ(fading.endedAtQuarter, moving.endedAtQuarter);
    // An ordinary flight leaves the fade alone.
    EXPECT_EQ(moving.fades, std::vector<float>(5, 1));
}

TEST(ReducedMotionTest, AReadoutShowsItsFinalValueAtOnceAndEndsOnTime) {
    const auto countUp = [](Node& node) -> Tween& {
        return node.tweenReadout(0.0f, 80.0f, 1, Easing::Linear, [&node](float value) {
            node.setPosition({value, 0});
        });
    };
    const Shown counting = quarters(false, countUp);
    const Shown atOnce = quarters(true, countUp);
    EXPECT_EQ(counting.positions[0], (Vec2{20, 0}));
    // The final value is there from the first quarter, with no counting in between.
    for (const Vec2 shown : atOnce.positions) {
        EXPECT_EQ(shown, (Vec2{80, 0}));
    }
    EXPECT_EQ(atOnce.endedAtQuarter, counting.endedAtQuarter);
}

} // namespace
} // namespace numbleap
