/*
 * Feeds a swipe detector one pointer event per frame and checks which signals it publishes, in
 * which order and with what distances. A distance is measured from the press and is positive when
 * the finger moves up, or left for a horizontal detector. A release after a fast swipe goes on as
 * a flick, which keeps scrolling for a while and then publishes the end. The fixture records
 * everything, so tests clear the record to leave out the steps that only prepare.
 */
#include "screens/widgets/SwipeDetector.h"

#include "ui/SceneTree.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap {
namespace {

constexpr double STEP = 1.0 / 60.0;
constexpr float START_Y = 1000;

// A detector in a tree, with everything it publishes written down in order.
class SwipeDetectorTest : public ::testing::Test {
protected:
    SwipeDetectorTest() : detector(tree.root().emplace<SwipeDetector>()) {
        detector.scroll.connect(detector, [this](float distance) {
            events.push_back("scroll");
            distances.push_back(distance);
        });
        detector.scroll_start.connect(detector, [this] { events.push_back("start"); });
        detector.scroll_end.connect(detector, [this] { events.push_back("end"); });
    }

    void press(float y) {
        tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerPress, {500, y}));
        tree.step(STEP);
    }
    // One frame with the finger at y.
    void moveTo(float y) {
        tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerMove, {500, y}));
        tree.step(STEP);
    }
    // Releases where the pointer already is, so the release adds no movement.
    void release() {
        tree.dispatch(
            InputEvent::pointer(InputEvent::Kind::PointerRelease, tree.pointerPosition()));
        tree.step(STEP);
    }
    // Frames after the release until scroll_end, in seconds.
    double secondsUntilEnd() {
        // Counting starts at 1 because release() has already run one frame. At least one event
        // must be recorded, since back() on an empty vector is undefined; the limit of 1000 frames
        // ends the loop if no end comes.
        int frames = 1;
        while (events.back() != "end" && frames < 1000) {
            tree.step(STEP);
            ++frames;
        }
        return frames * STEP;
    }
    void clear() {
        events.clear();
        distances.clear();
    }

    // The tree is declared before the detector, because members are initialised in this order and
    // the detector is created inside the tree.
    SceneTree tree;
    SwipeDetector& detector;
    std::vector<std::string> events;
    std::vector<float> distances;
};

TEST_F(SwipeDetectorTest, ShortMovesAreNoSwipe) {
    press(START_Y);
    // Nine units are one short of the ten that start a swipe, so neither start nor scroll is
    // published.
    moveTo(START_Y - 9);
    release();
    EXPECT_EQ(events, std::vector<std::string>{"end"});
}

TEST_F(SwipeDetectorTest, TenUnitsStartTheSwipeAndScrollEveryFrameFromThen) {
    press(START_Y);
    clear();
    moveTo(START_Y - 10);
    // The finger rests here, yet the frame still scrolls. The next move goes 5 below the press and
    // gives -5, and being back within ten units does not end the swipe.
    moveTo(START_Y - 10);
    moveTo(START_Y + 5);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "scroll", "scroll", "scroll"}));
    EXPECT_EQ(distances, (std::vector<float>{10, 10, -5}));
}

TEST_F(SwipeDetectorTest, SlowReleaseStopsWithoutEnd) {
    press(START_Y);
    // Two units per frame is too slow for a flick, so the release is followed by no signal at all.
    for (float y = START_Y - 10; y >= START_Y - 40; y -= 2) {
        moveTo(y);
    }
    clear();
    release();
    for (int i = 0; i < 200; ++i) {
        tree.step(STEP);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(detector.isFlicking());
}

TEST_F(SwipeDetectorTest, TenSamplesOfThirtyFlickByTheCubeFormula) {
    press(START_Y);
    for (int frame = 1; frame <= 10; ++frame) {
        moveTo(START_Y - 30.0f * static_cast<float>(frame));
    }
    clear();
    release();
    EXPECT_TRUE(detector.isFlicking());
    EXPECT_NEAR(secondsUntilEnd(), 0.4, STEP + 1e-6);
    ASSERT_GE(distances.size(), 2u);
    // The ten samples lie 0, 30 and so on up to 270 past the first, on average 135. The flick adds
    // 16 * (135 / 70)³, about 114.76, to the 300 already dragged.
    EXPECT_NEAR(distances.back(), 414.76f, 0.01f);
    // Cubic ease-out: the first frame of the flick covers far more than its share.
    EXPECT_GT(distances.front() - 300, 114.76f / 24 * 2);
}

// Two samples whose difference is twice the wanted average.
struct FlickCase {
    const char* name;
    float average;
    float flick;
    double seconds;
};

TEST_F(SwipeDetectorTest, FlickDistanceAndDurationFollowTheAverage) {
    // The distance grows with the cube of the average: 350 is five times 70, so the flick is 125
    // times 16, or 2000. The sign follows the direction.
    const std::vector<FlickCase> cases{
        {"gentle", 70, 16, 0.4},
        {"fast", 350, 2000, 2.0},
        {"gentle downwards", -70, -16, 0.4},
        {"fast downwards", -350, -2000, 2.0},
    };
    for (const FlickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first move is 20 units, enough to start the swipe, and goes the same way as the
        // flick.
        const float first = c.average > 0 ? 20.0f : -20.0f;
        press(START_Y);
        moveTo(START_Y - first);
        moveTo(START_Y - first - 2 * c.average);
        clear();
        release();
        EXPECT_NEAR(secondsUntilEnd(), c.seconds, STEP + 1e-6);
        ASSERT_FALSE(distances.empty());
        // For the gentle case the samples are 20 and 160, averaging 70 past the first, and the
        // last distance is 20 + 140 + 16 = 176.
        EXPECT_NEAR(distances.back(), first + 2 * c.average + c.flick, 0.01f);
    }
}

TEST_F(SwipeDetectorTest, PressDuringFlickEndsItFirst) {
    press(START_Y);
    moveTo(START_Y - 20);
    // 700 units between two samples make an average of 350 and a flick of 2 seconds, still running
    // when the next press comes.
    moveTo(START_Y - 720);
    release();
    tree.step(STEP);
    ASSERT_TRUE(detector.isFlicking());
    clear();
    press(START_Y);
    EXPECT_EQ(events, std::vector<std::string>{"end"});
    EXPECT_FALSE(detector.isFlicking());
    // 200 frames last longer than the flick would have, so a flick that lived on would show up
    // here.
    for (int i = 0; i < 200; ++i) {
        tree.step(STEP);
    }
    EXPECT_EQ(events, std::vector<std::string>{"end"});
}

TEST_F(SwipeDetectorTest, HorizontalDetectorFollowsX) {
    detector.isVertical = false;
    tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerPress, {500, START_Y}));
    tree.step(STEP);
    // The finger goes 20 to the left and 300 down; only the 20 counts.
    tree.dispatch(InputEvent::pointer(InputEvent::Kind::PointerMove, {480, START_Y + 300}));
    tree.step(STEP);
    EXPECT_EQ(distances, std::vector<float>{20});
}

} // namespace
} // namespace numbleap
