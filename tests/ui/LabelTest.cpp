/*
 * Checks when labels render their text, how large they say they are and how much text they accept.
 * The fixture opens a headless window and a tree of the canvas's logical size, and drawFrame()
 * runs one whole frame. Render counts are running totals, so a test can tell a needless render
 * from a needed one. The text limits are checked both through Label and on TextImage directly.
 */
#include "ui/Label.h"

#include "base/Console.h"
#include "platform/Canvas.h"
#include "platform/Window.h"
#include "ui/CharacterLabel.h"
#include "ui/IconLabel.h"
#include "ui/SceneTree.h"
#include "ui/TextImage.h"
#include "ui/VerticalBox.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace numbleap {
namespace {

// Labels drawn on a headless window with the game's fonts.
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window::Settings settings;
        settings.headless = true;
        settings.width = 540;
        settings.height = 960;
        settings.assetsDir = NUMBLEAP_TEST_ASSET_DIR;
        window_ = Window::open(settings);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use window_ without checking it.
        ASSERT_NE(window_, nullptr);
        tree_ = std::make_unique<SceneTree>(window_->canvas().logicalSize());
    }
    // The tree goes first, while the window and canvas its nodes were drawn on still exist.
    void TearDown() override { tree_.reset(); }

    void drawFrame() {
        Canvas& canvas = window_->canvas();
        // Stepping comes before drawing, so the frame shows the state after this step.
        tree_->step(1.0 / 60);
        canvas.beginFrame(BLACK);
        tree_->draw(canvas);
        window_->present();
    }

    std::unique_ptr<Window> window_;
    std::unique_ptr<SceneTree> tree_;
};

TEST_F(LabelTest, RendersAgainOnlyWhenTextOrFontChange) {
    Label& label = tree_->root().emplace<Label>("Grassland - 1", FontStyle{"bold", 60});
    drawFrame();
    EXPECT_EQ(label.renderCount(), 1);

    struct Step {
        const char* what;
        std::function<void()> change;
        // The total since the label was made, not the renders of this step alone; the steps depend
        // on their order.
        int renders;
    };
    const std::vector<Step> steps = {
        {"nothing", [] {}, 1},
        {"font colour",
         [&] {
             label.setFontColor({255, 0, 0, 255});
         },
         1},
        {"modulation", [&] { label.setModulate(WHITE.withAlpha(100)); }, 1},
        {"scale and place",
         [&] {
             label.setScale(0.5f);
             label.setPosition({10, 10});
         },
         1},
        {"same text", [&] { label.setText("Grassland - 1"); }, 1},
        {"new text", [&] { label.setText("Grassland - 2"); }, 2},
        {"new font",
         [&] {
             label.setFont({"bold", 40});
         },
         3},
    };
    for (const Step& step : steps) {
        step.change();
        drawFrame();
        // A second frame with no change shows up a label that renders on every draw.
        drawFrame();
        EXPECT_EQ(label.renderCount(), step.renders) << step.what;
    }
}

TEST_F(LabelTest, ContainersLayTextOutByItsMeasuredSizeFromTheFirstFrame) {
    VerticalBox& column = tree_->root().emplace<VerticalBox>(10);
    Label& first = column.emplace<Label>("First", FontStyle{"medium", 50});
    Label& second = column.emplace<Label>("Second", FontStyle{"medium", 50});
    IconLabel& icon = column.emplace<IconLabel>("lock", 80);
    drawFrame();
    EXPECT_GT(first.size().y, 40);
    // The second label starts below the first one's measured height plus the gap of 10, after a
    // single frame and with no size set by hand.
    EXPECT_EQ(second.position().y, first.size().y + 10);
    EXPECT_GT(icon.size().x, 0);
    EXPECT_GT(icon.position().y, second.position().y);
}

TEST_F(LabelTest, UnknownIconShowsNothingAndSaysSo) {
    console::Capture capture;
    IconLabel& icon = tree_->root().emplace<IconLabel>("no-such-icon", 60);
    drawFrame();
    // An icon that is not found takes up no room in a layout, but leaves a message on the console.
    EXPECT_EQ(icon.minimumSize(), (Vec2{0, 0}));
    EXPECT_FALSE(capture.lines().empty());
}

TEST_F(LabelTest, AnyTextIsCutToTheCharactersALabelShapes) {
    // Five megabytes of two-byte characters, wrapped: cut on a character boundary.
    std::string huge;
    for (int i = 0; i < 2'500'000; ++i) {
        huge += "\xc3\xa9";
    }
    Label& wrapped = tree_->root().emplace<Label>(huge, FontStyle{"medium", 37});
    wrapped.setWrapping(true);
    wrapped.setSize({500, 100});
    // Each character here is two bytes long, so the limit in characters is twice that in bytes. A
    // cut in mid-character would give another size.
    EXPECT_EQ(wrapped.text().size(), 2 * TextImage::MAX_CHARACTERS);
    // Set again, and bytes that are not UTF-8: still cut.
    Label line;
    // These bytes are continuation bytes with no character before them. The bound is four bytes a
    // character, the longest UTF-8 allows.
    line.setText("ab" + std::string(5'000'000, '\x80'));
    EXPECT_LE(line.text().size(), 4 * TextImage::MAX_CHARACTERS);
    const std::string kept = wrapped.text();
    wrapped.setText(huge + "more");
    EXPECT_EQ(wrapped.text(), kept);
    drawFrame();
    // The text was set twice before this first frame, but both were cut to the same characters, so
    // one render is enough.
    EXPECT_EQ(wrapped.renderCount(), 1);
    EXPECT_GT(wrapped.minimumSize().y, 100);
}

TEST_F(LabelTest, TextImagesShapeAtMostTheirCharactersWhoeverCalls) {
    Fonts& fonts = window_->canvas().fonts();
    const FontStyle style{"medium", 37};
    const std::string huge(5'000'000, 'w');
    TextImage image;
    // update() returns true when it made a new image and false when the one it has still fits.
    EXPECT_TRUE(image.update(fonts, huge, style, 500));
    const Vec2 shaped = image.size();
    // The same first characters are the same image: nothing past them was shaped.
    EXPECT_FALSE(image.update(fonts, huge.substr(0, TextImage::MAX_CHARACTERS), style, 500));
    // One character below the limit is a different text, so it does render again.
    EXPECT_TRUE(image.update(fonts, huge.substr(0, TextImage::MAX_CHARACTERS - 1), style, 500));
    EXPECT_LE(image.size().y, shaped.y);
}

TEST_F(LabelTest, ACharacterLabelRendersEachCharacterOnceWhateverItsTextBecomes) {
    CharacterLabel& clock = tree_->root().emplace<CharacterLabel>("00:00", FontStyle{"bold", 60});
    struct Step {
        const char* text;
        int renders;
    };
    // Only characters not seen before add to the count: "00:00" needs 0 and the colon, "00:01"
    // adds 1, "10:10" adds nothing, "01:59" adds 5 and 9, and the last adds the point.
    const std::vector<Step> steps{
        {"00:00", 2}, {"00:01", 3}, {"10:10", 3}, {"01:59", 5}, {"00:00.0", 6}};
    for (const Step& step : steps) {
        clock.setText(step.text);
        drawFrame();
        drawFrame();
        EXPECT_EQ(clock.characterRenderCount(), step.renders) << step.text;
    }
    // As wide as the text drawn whole, give or take its kerning.
    const Vec2 whole = window_->canvas().fonts().measure("00:00.0", clock.font());
    EXPECT_NEAR(clock.minimumSize().x, whole.x, whole.x * 0.05);
    EXPECT_NEAR(clock.minimumSize().y, whole.y, 1);
    clock.setFont({"bold", 40});
    drawFrame();
    // A new font makes the old images useless. The text now shows three different characters, so 6
    // + 3 = 9.
    EXPECT_EQ(clock.characterRenderCount(), 9);
}

} // namespace
} // namespace numbleap
