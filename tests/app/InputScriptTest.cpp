/*
 * Checks how InputScript turns text into frames, each holding input events and the names of shots
 * to take. Good scripts are played to the end through allFrames and examined frame by frame. Bad
 * ones must give an empty result, with the reasons on the console, where a capture made before
 * parsing collects them. The last tests cover the limits on reported lines and on the length of a
 * script.
 */
#include "platform/InputScript.h"

#include "base/Console.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numbleap {
namespace {

using Kind = InputEvent::Kind;

// Takes the script by value, because playing it uses it up; the caller's copy stays at its start.
std::vector<InputScript::Frame> allFrames(InputScript script) {
    std::vector<InputScript::Frame> frames;
    while (!script.finished()) {
        frames.push_back(script.nextFrame());
    }
    return frames;
}

TEST(InputScriptTest, EachActionTakesItsFramesAndShotsFollowTheFrameBeforeThem) {
    const auto script = InputScript::parse("# a comment\n"
                                           "press 100 200\n"
                                           "\n"
                                           "move 150 250   # trailing comment\n"
                                           "shot pressed\n"
                                           "release\n"
                                           "wait 3\n"
                                           "key space\n"
                                           "key Escape\n"
                                           "shot end\n");
    ASSERT_TRUE(script);
    const auto frames = allFrames(*script);
    // Press, move and release take one frame each, wait 3 takes three, space takes two (down and
    // up) and Escape one: 3 + 3 + 2 + 1 = 9. Comments, blank lines and shots add none.
    ASSERT_EQ(frames.size(), 9u);
    EXPECT_EQ(frames[0].events[0].kind, Kind::PointerPress);
    EXPECT_EQ(frames[0].events[0].position, (Vec2{100, 200}));
    EXPECT_EQ(frames[1].events[0].kind, Kind::PointerMove);
    EXPECT_EQ(frames[1].shots, std::vector<std::string>{"pressed"});
    // A release happens where the pointer is.
    EXPECT_EQ(frames[2].events[0].kind, Kind::PointerRelease);
    EXPECT_EQ(frames[2].events[0].position, (Vec2{150, 250}));
    for (int i = 3; i < 6; ++i) {
        EXPECT_TRUE(frames[i].events.empty());
    }
    EXPECT_EQ(frames[6].events[0].kind, Kind::KeyPress);
    // The script says "space", but the event carries the key's proper name, "Space".
    EXPECT_EQ(frames[6].events[0].key, "Space");
    EXPECT_EQ(frames[7].events[0].kind, Kind::KeyRelease);
    // Escape becomes a single back request instead of a key press and release.
    EXPECT_EQ(frames[8].events[0].kind, Kind::Back);
    EXPECT_EQ(frames[8].shots, std::vector<std::string>{"end"});
}

TEST(InputScriptTest, DragMovesInSmallStepsThroughEveryPointAndReleasesAtTheLast) {
    const auto script = InputScript::parse("drag 0 0 100 0 100 40");
    ASSERT_TRUE(script);
    const auto frames = allFrames(*script);
    ASSERT_GE(frames.size(), 4u);
    EXPECT_EQ(frames.front().events[0].kind, Kind::PointerPress);
    EXPECT_EQ(frames.front().events[0].position, (Vec2{0, 0}));
    EXPECT_EQ(frames.back().events[0].kind, Kind::PointerRelease);
    EXPECT_EQ(frames.back().events[0].position, (Vec2{100, 40}));
    Vec2 previous{0, 0};
    bool passedCorner = false;
    // Looks at the frames between the press and the release. The .at(0) throws if a frame has no
    // event, where [0] would read past the end.
    for (std::size_t i = 1; i + 1 < frames.size(); ++i) {
        const InputEvent& move = frames[i].events.at(0);
        EXPECT_EQ(move.kind, Kind::PointerMove);
        // The extra 0.01 allows for float rounding in the step length.
        EXPECT_LE(std::hypot(move.position.x - previous.x, move.position.y - previous.y),
                  InputScript::DRAG_STEP + 0.01f);
        // Compared exactly: the drag must land on the corner at 100 0, not cut across it with a
        // step that ends beyond.
        passedCorner = passedCorner || move.position == Vec2{100, 0};
        previous = move.position;
    }
    EXPECT_TRUE(passedCorner);
    // The last move already reaches the end point, so the release happens without a jump.
    EXPECT_EQ(previous, (Vec2{100, 40}));
}

TEST(InputScriptTest, BadLinesAreReportedWithTheirNumberAndRejectTheScript) {
    // Each bad line is paired with part of its message. "drag 1 2 3" has one and a half points,
    // while 1e9 and 1e30 are well-formed numbers that are still refused as coordinates.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"press 10", "expected press X Y"},
        {"move a b", "expected move X Y"},
        {"drag 1 2 3", "two points at least"},
        {"release now", "release takes nothing"},
        {"wait -1", "whole number of frames"},
        {"wait 1.5", "whole number of frames"},
        {"wait 1000000000", "whole number of frames up to 108000"},
        {"drag 0 0 1e30 0", "two points at least"},
        {"press 1e9 5", "expected press X Y"},
        {"key NoSuchKey", "no key is called \"NoSuchKey\""},
        {"shot ../x", "one word"},
        {"jump 1 2", "unknown command \"jump\""},
    };
    for (const auto& [line, message] : cases) {
        console::Capture capture;
        EXPECT_FALSE(InputScript::parse("wait 1\n" + line + "\n")) << line;
        ASSERT_EQ(capture.lines().size(), 1u) << line;
        EXPECT_TRUE(capture.contains("Script line 2: ")) << capture.lines()[0];
        EXPECT_TRUE(capture.contains(message)) << capture.lines()[0];
    }
}

TEST(InputScriptTest, ManyBadLinesAreCountedAndOnlyTheFirstOnesShown) {
    struct Case {
        int badLines;
        std::size_t linesShown;
    };
    // Up to 20 bad lines are each shown. From 21 on, a closing summary is added to the first 20,
    // so 21 lines appear whether there are 21 bad lines or a million.
    for (const Case c : {Case{3, 3}, Case{InputScript::MAX_REPORTED_LINES, 20},
                         Case{InputScript::MAX_REPORTED_LINES + 1, 21}, Case{1000000, 21}}) {
        std::string text = "wait 1\n";
        for (int i = 0; i < c.badLines; ++i) {
            text += "jump\n";
        }
        console::Capture capture;
        EXPECT_FALSE(InputScript::parse(text)) << c.badLines;
        ASSERT_EQ(capture.lines().size(), c.linesShown) << c.badLines;
        EXPECT_TRUE(capture.contains("Script line 2: ")) << c.badLines;
        if (c.badLines > InputScript::MAX_REPORTED_LINES) {
            EXPECT_TRUE(capture.contains("Script line 21: "));
            EXPECT_FALSE(capture.contains("Script line 22: "));
            EXPECT_EQ(capture.lines().back(), "Script: " + std::to_string(c.badLines) +
                                                  " bad lines in all; the first 20 are shown");
        }
    }
}

TEST(InputScriptTest, AScriptLongerThanFiveHoursIsRefusedBeforeItFillsMemory) {
    // A single wait 108000 is allowed, but a thousand of them ask for 108000000 frames, a hundred
    // times the limit. The drags reach it by distance, since a drag is cut into small steps. Only
    // one message may appear, although many lines lie beyond the limit.
    for (const char* line : {"wait 108000\n", "drag 0 0 99999 99999 0 0 99999 99999 0 0\n"}) {
        std::string text;
        for (int i = 0; i < 1000; ++i) {
            text += line;
        }
        console::Capture capture;
        EXPECT_FALSE(InputScript::parse(text)) << line;
        ASSERT_EQ(capture.lines().size(), 1u) << line;
        EXPECT_TRUE(capture.contains("longer than 1080000 frames")) << line;
    }
    std::string fiveHours;
    // 10 times 108000 is 1080000 frames, exactly the limit, which is still taken. At 60 frames a
    // second that is 18000 seconds, or five hours.
    for (int i = 0; i < 10; ++i) {
        fiveHours += "wait 108000\n";
    }
    const auto script = InputScript::parse(fiveHours);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->frameCount(), InputScript::MAX_FRAMES);
}

} // namespace
} // namespace numbleap
