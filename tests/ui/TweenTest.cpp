/*
 * Checks easing curves, tweens and timers by moving time forward by hand, so results do not depend
 * on a real clock. advanceAnimations() moves only the animations, while step() runs a whole frame
 * and also frees discarded nodes at its end. Animations belong to a node and end with it.
 * Callbacks are called from inside these calls, and may start or stop other animations or discard
 * their node.
 */
#include "ui/SceneTree.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap {
namespace {

constexpr double FRAME = 1.0 / 60;

TEST(Easing, CurvesHaveTheirShapes) {
    struct Case {
        Easing easing;
        float progress;
        float expected;
    };
    // The in-out curves are two mirrored halves: for QuadInOut, 2 x 0.25 x 0.25 = 0.125 at a
    // quarter and 1 - 0.125 = 0.875 at three quarters.
    const std::vector<Case> cases = {
        {Easing::Linear, 0.25f, 0.25f},
        {Easing::QuadIn, 0.5f, 0.25f},
        {Easing::QuadOut, 0.5f, 0.75f},
        {Easing::QuadInOut, 0.25f, 0.125f},
        {Easing::QuadInOut, 0.75f, 0.875f},
        {Easing::CubicIn, 0.5f, 0.125f},
        {Easing::CubicOut, 0.5f, 0.875f},
        {Easing::CubicInOut, 0.25f, 0.0625f},
        {Easing::SineIn, 0.5f, 1 - std::cos(0.25f * 3.14159265f)},
        {Easing::SineOut, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Easing::SineInOut, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ease(c.easing, c.progress), c.expected, 1e-5)
            << static_cast<int>(c.easing) << " at " << c.progress;
        // Every curve listed has to start at 0 and end at 1, or a tween would jump at its ends.
        EXPECT_NEAR(ease(c.easing, 0), 0, 1e-6);
        EXPECT_NEAR(ease(c.easing, 1), 1, 1e-6);
    }
    // Progress outside [0, 1] is held at the ends.
    EXPECT_FLOAT_EQ(ease(Easing::QuadOut, 2), 1);
    EXPECT_FLOAT_EQ(ease(Easing::QuadOut, -1), 0);
}

TEST(Tween, RunsItsSecondsAtFixedStepsAndEndsOnItsLastValue) {
    SceneTree tree;
    Node& node = tree.root().emplace<Node>();
    std::vector<float> values;
    int ends = 0;
    node.tweenValue(30.0f, 42.0f, 0.6, Easing::QuadOut, [&](float v) { values.push_back(v); })
        .onEnd([&] { ++ends; });
    // Four frames more than the tween needs, to show that neither callback runs after the end.
    for (int frame = 0; frame < 40; ++frame) {
        tree.advanceAnimations(FRAME);
    }
    // 0.6 s at 60 frames a second: 36 steps, the last exactly on the target.
    ASSERT_EQ(values.size(), 36u);
    // The 18th of 36 steps is halfway: QuadOut gives 0.75 there, so the value is 30 + 12 x 0.75 =
    // 39.
    EXPECT_NEAR(values[17], 30 + 12 * ease(Easing::QuadOut, 0.5f), 1e-3);
    EXPECT_FLOAT_EQ(values.back(), 42.0f);
    EXPECT_EQ(ends, 1);
}

TEST(Tween, DelayPostponesTheStartAndCarriesTheRemainder) {
    SceneTree tree;
    Node& node = tree.root().emplace<Node>();
    std::vector<float> values;
    node.tween(0.1, Easing::Linear, [&](float k) { values.push_back(k); }).delay(0.25);
    tree.advanceAnimations(0.2);
    // The setter is not called during the delay, not even with the starting value.
    EXPECT_TRUE(values.empty());
    tree.advanceAnimations(0.1); // 0.05 s past the delay
    ASSERT_EQ(values.size(), 1u);
    // The 0.05 s left over from the delay is half of the 0.1 s tween. Dropping it would make each
    // delayed tween late by part of a frame.
    EXPECT_NEAR(values[0], 0.5f, 1e-5);
    tree.advanceAnimations(0.5);
    EXPECT_EQ(values.back(), 1.0f);
}

TEST(Tween, VectorAndColourValuesInterpolate) {
    SceneTree tree;
    Node& node = tree.root().emplace<Node>();
    node.tweenPosition({0, 0}, {100, -50}, 1.0, Easing::Linear);
    node.tweenModulate({255, 255, 255, 15}, {255, 255, 255, 255}, 1.0, Easing::Linear);
    tree.advanceAnimations(0.5);
    EXPECT_EQ(node.position(), (Vec2{50, -25}));
    // Alpha is halfway from 15 to 255: 15 + 240 / 2 = 135. Both tweens run on the same node
    // without disturbing each other.
    EXPECT_EQ(node.modulate(), (Color{255, 255, 255, 135}));
}

TEST(Tween, ToVariantsStartFromTheValueWhenTheDelayEnds) {
    SceneTree tree;
    Node& toast = tree.root().emplace<Node>();
    toast.setPosition({1080, 150});
    toast.tweenPositionTo({100, 150}, 0.1, Easing::Linear).delay(0.1);
    toast.setPosition({1000, 150}); // it has moved again before the slide starts
    tree.advanceAnimations(0.15);
    // 0.05 s into the slide, halfway from 1000 to 100 is 550. Starting from the 1080 it had when
    // the tween was made would give 590.
    EXPECT_EQ(toast.position(), (Vec2{550, 150}));
    toast.tweenScaleTo(0, 0.1, Easing::Linear);
    tree.advanceAnimations(0.05);
    EXPECT_FLOAT_EQ(toast.scale(), 0.5f);
}

TEST(Timer, FiresOnceWhenItsTimeHasPassed) {
    SceneTree tree;
    Node& node = tree.root().emplace<Node>();
    std::vector<int> firedAt;
    int frame = 0;
    node.startTimer(0.1, [&] { firedAt.push_back(frame); });
    // Counts with the variable the callback captured, so the timer records the frame it fired in.
    for (frame = 1; frame <= 20; ++frame) {
        tree.advanceAnimations(FRAME);
    }
    // Six frames of 1/60 s make 0.1 s; rounding in the sum must not push it to the seventh.
    EXPECT_EQ(firedAt, (std::vector<int>{6}));
}

TEST(Tween, CallbacksMayChainStopAndDiscard) {
    SceneTree tree;
    Node& node = tree.root().emplace<Node>();
    std::vector<std::string> log;
    AnimationId other = node.startTimer(0.5, [&] { log.push_back("other"); }).id();
    node.startTimer(0.1, [&] {
        log.push_back("first");
        // Stops a timer of the same node from inside a callback, long before its 0.5 s are up.
        node.stopAnimation(other);
        node.startTimer(0.1, [&] {
            log.push_back("second");
            node.discard();
        });
    });
    EXPECT_TRUE(node.isAnimating(other));
    for (int frame = 0; frame < 60; ++frame) {
        // Uses step(), since the discarded node has to be gone from the root at the end.
        tree.step(FRAME);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(tree.root().children().empty());
}

TEST(Tween, StopsWithItsNode) {
    SceneTree tree;
    Node& node = tree.root().emplace<Node>();
    int steps = 0;
    node.tween(1.0, Easing::Linear, [&](float) { ++steps; });
    tree.step(FRAME);
    node.discard();
    tree.step(FRAME); // still in the tree during this frame
    tree.step(FRAME);
    // The first two steps count. The node is freed at the end of the second, so the reference must
    // not be used after that.
    EXPECT_EQ(steps, 2);
}

} // namespace
} // namespace numbleap
