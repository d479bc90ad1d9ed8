/*
 * Feeds hand-made SDL events to a window and checks the input events that come out, then how it
 * redraws after a size change, holds a saved size within a display and works with the clipboard.
 * The fixture opens a new window for each test. Translation keeps state between calls, such as
 * which finger is the pointer and whether quitting was requested, so the order of events within a
 * test matters.
 */
#include "platform/Window.h"

#include "platform/Canvas.h"
#include "platform/Clipboard.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vector>

namespace numbleap {
namespace {

using Kind = InputEvent::Kind;

// A 540 x 960 window: half a pixel per logical unit.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = Window::open({true, 540, 960, NUMBLEAP_TEST_ASSET_DIR, "test"});
        ASSERT_NE(window, nullptr);
    }

    // Translation adds to the vector it is given. A new one for each call means that the result
    // holds only what this one event produced, and an empty result means the event was ignored.
    std::vector<InputEvent> translate(const SDL_Event& event) {
        std::vector<InputEvent> out;
        window->translate(event, out);
        return out;
    }

    // Makes a left button event. A which of SDL_TOUCH_MOUSEID marks it as one that SDL made up
    // from a touch.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    // The event starts zeroed, so its repeat count is 0 and it stands for a fresh press unless a
    // test changes that.
    static SDL_Event key(Uint32 type, SDL_Scancode code, SDL_Keycode sym) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = code;
        event.key.keysym.sym = sym;
        return event;
    }

    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, MouseAndTouchAreOnePointerInLogicalUnits) {
    // At half a pixel per unit, positions double: pixel (100, 50) becomes (200, 100).
    auto press = translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    ASSERT_EQ(press.size(), 1u);
    EXPECT_EQ(press[0].kind, Kind::PointerPress);
    EXPECT_EQ(press[0].position, (Vec2{200, 100}));

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 270;
    motion.motion.y = 480;
    auto move = translate(motion);
    ASSERT_EQ(move.size(), 1u);
    EXPECT_EQ(move[0].kind, Kind::PointerMove);
    EXPECT_EQ(move[0].position, (Vec2{540, 960}));

    // Touch positions are fractions of the window.
    auto touch = translate(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    // The fractions are taken of the logical size, 1080 x 1920: 0.5 and 0.25 give 540 and 480.
    ASSERT_EQ(touch.size(), 1u);
    EXPECT_EQ(touch[0].kind, Kind::PointerPress);
    EXPECT_EQ(touch[0].position, (Vec2{540, 480}));
    // Mouse events that SDL copies from touches, and right clicks, are not the pointer.
    EXPECT_TRUE(translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)).empty());
    SDL_Event right = mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1);
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_TRUE(translate(right).empty());
}

TEST_F(WindowTest, ASecondFingerIsIgnoredUntilTheFirstLifts) {
    EXPECT_EQ(translate(finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f)).size(), 1u);
    EXPECT_TRUE(translate(finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f)).empty());
    EXPECT_TRUE(translate(finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f)).empty());
    auto moved = translate(finger(SDL_FINGERMOTION, 1, 0.2f, 0.1f));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].kind, Kind::PointerMove);
    // Lifting the ignored finger must not release the pointer, which still belongs to finger 1.
    EXPECT_TRUE(translate(finger(SDL_FINGERUP, 2, 0.8f, 0.8f)).empty());
    auto lifted = translate(finger(SDL_FINGERUP, 1, 0.2f, 0.1f));
    ASSERT_EQ(lifted.size(), 1u);
    EXPECT_EQ(lifted[0].kind, Kind::PointerRelease);
    // With finger 1 gone the pointer is free, and the finger that was refused before can now take
    // it.
    EXPECT_EQ(translate(finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f)).size(), 1u);
}

TEST_F(WindowTest, EscapeThePhonesBackButtonAndTheCloseButtonAreBackRequests) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    for (const SDL_Event& event : {key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE),
                                   key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, SDLK_AC_BACK), close}) {
        const auto out = translate(event);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, Kind::Back);
    }
    // Letting go of Escape is not a second request, and neither is a held key repeating.
    EXPECT_TRUE(translate(key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)).empty());
    SDL_Event repeat = key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    repeat.key.repeat = 1;
    EXPECT_TRUE(translate(repeat).empty());
    // None of the back requests so far asks to quit. Only SDL_QUIT does, and it sets a flag on the
    // window instead of giving an event.
    EXPECT_FALSE(window->quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(translate(quit).empty());
    EXPECT_TRUE(window->quitRequested());
}

TEST_F(WindowTest, OtherKeysArriveByNameOnPressAndRelease) {
    const auto pressed = translate(key(SDL_KEYDOWN, SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE));
    const auto released = translate(key(SDL_KEYUP, SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE));
    ASSERT_EQ(pressed.size(), 1u);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(pressed[0].kind, Kind::KeyPress);
    EXPECT_EQ(released[0].kind, Kind::KeyRelease);
    // The name comes from the key's symbol, here the backquote character itself, and is given on
    // release too.
    EXPECT_EQ(released[0].key, "`");
}

// A software renderer draws on a screen that keeps its pixels, until the window changes size and
// makes it anew, even at the same size: the next frame is then drawn whole.
TEST_F(WindowTest, AFrameAfterTheWindowChangedSizeIsDrawnWhole) {
    Canvas& canvas = window->canvas();
    // Draws the same picture every time, so any difference in the count below comes from the state
    // of the screen and not from the content.
    const auto frame = [&] {
        canvas.beginFrame(BLACK);
        canvas.fillRect({0, 0, 1080, 1920}, {20, 40, 60, 255});
        canvas.fillRect({100, 100, 200, 200}, WHITE);
        window->present();
    };
    frame();
    frame();
    const std::size_t inPlaces = canvas.screenFramesUpdated();
    // The first frame has no earlier pixels to build on and is drawn whole; the second updates the
    // screen in place, giving a count of 1.
    ASSERT_EQ(inPlaces, 1u);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 540;
    resized.window.data2 = 960;
    translate(resized);
    frame();
    // The count stays at 1 for the frame right after the size event, although 540 x 960 is the
    // size the window already had. The frame after that brings it to 2.
    EXPECT_EQ(canvas.screenFramesUpdated(), inPlaces);
    frame();
    EXPECT_EQ(canvas.screenFramesUpdated(), inPlaces + 1);
}

TEST(WindowPlacement, ASavedSizeIsHeldWithinTheDisplay) {
    struct Case {
        Window::Placement wanted;
        int displayWidth;
        int displayHeight;
        int width;
        int height;
    };
    // Each side is cut to the display and then raised to the smallest side, so the minimum wins
    // when the two conflict: 3000 x 4000 becomes 1920 x 1080, while a 0 x 0 display still gives
    // the smallest side. The fullscreen choice passes through unchanged.
    const std::vector<Case> cases{
        {{540, 960, false}, 1920, 1080, 540, 960},
        {{3000, 4000, true}, 1920, 1080, 1920, 1080},
        {{20, 30, false}, 1920, 1080, Window::SMALLEST_SIDE, Window::SMALLEST_SIDE},
        // A display that reports nothing usable still gets a window.
        {{540, 960, false}, 0, 0, Window::SMALLEST_SIDE, Window::SMALLEST_SIDE},
    };
    for (const Case& c : cases) {
        const Window::Placement held =
            Window::heldWithin(c.wanted, c.displayWidth, c.displayHeight);
        EXPECT_EQ(held.width, c.width) << c.wanted.width;
        EXPECT_EQ(held.height, c.height) << c.wanted.height;
        EXPECT_EQ(held.fullscreen, c.wanted.fullscreen);
    }
}

TEST_F(WindowTest, ClipboardKeepsWhatWasCopied) {
    // Quotes and braces have to come back exactly as they were set.
    EXPECT_TRUE(clipboard::setText("{\"level\": 12}"));
    EXPECT_EQ(clipboard::text(), "{\"level\": 12}");
}

} // namespace
} // namespace numbleap
