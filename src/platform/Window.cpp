/*
 * Starts SDL's video, makes the window and renderer, and turns SDL's events into the game's.
 * open() does every step that can fail and undoes the earlier ones before it returns null, so the
 * constructor receives a working window and renderer. pollEvents() passes each event through the
 * filter and then translate(), which also keeps the canvas's size in step with the renderer's
 * output. Positions reach the game through fromWindow(), and windowed_ remembers the size to
 * return to from full screen.
 */
#include "platform/Window.h"

#include "base/Console.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <string>

namespace numbleap {

namespace {

// Call it right after the SDL call that failed: a later SDL failure would replace the message that
// SDL_GetError() returns.
void report(const std::string& what) {
    console::printLine("Window: " + what + ": " + SDL_GetError());
}

// Without a display SDL falls back to a video driver that draws into memory, and the game would
// run with no window. Whoever names that driver (SDL_VIDEODRIVER) asked for it.
bool hasDisplay() {
    // SDL names a driver only once its video has started; before that the pointer is null, which a
    // std::string cannot be made from.
    const std::string driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") ||
           SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
}

} // namespace

std::unique_ptr<Window> Window::open(const Settings& settings) {
    if (settings.headless) {
        // Headless means headless even where the environment names a video driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    }
    // The close button goes back one screen; only the game decides when it ends.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Touch arrives as touch; the mouse events SDL would copy from it would double every press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL reads this hint as each texture is created, so it is set before the canvas exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // On phones: the back button arrives as a key instead of closing the app, and the screen
    // stays upright.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        report(settings.headless ? "cannot start the video"
                                 : "cannot start the video (no display? --headless needs none)");
        return nullptr;
    }
    // This can be asked only after the start above, because that is when SDL picks its driver.
    if (!settings.headless && !hasDisplay()) {
        console::printLine(std::string("Window: there is no display (SDL found only its \"") +
                           SDL_GetCurrentVideoDriver() +
                           "\" video, which shows nothing); --headless runs without one");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // With ALLOW_HIGHDPI the renderer may have more pixels than the window has units, which is why
    // fromWindow() converts between the two.
    const Uint32 flags =
        settings.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (window == nullptr) {
        report("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    const Uint32 rendererFlags = settings.headless
                                     ? SDL_RENDERER_SOFTWARE
                                     : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    // -1 lets SDL take the first driver that supports the flags.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rendererFlags);
    if (renderer == nullptr && !settings.headless) {
        // A machine without a GPU still gets a window.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        report("cannot make a renderer");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Window>(
        new Window(window, renderer, settings.headless, settings.assetsDir));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, bool headless,
               const std::filesystem::path& assetsDir)
    : window_(window), renderer_(renderer), headless_(headless),
      canvas_(std::make_unique<Canvas>(renderer, assetsDir)) {
    SDL_RendererInfo info;
    // Asks the renderer itself rather than trusting the flags requested in open(), since the
    // software fallback there is made without PRESENTVSYNC.
    vsync_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    updateOutputSize();
}

// Goes backwards through the order of making. The canvas goes first because its textures belong to
// the renderer, and SDL destroys a renderer's textures along with it; a canvas outliving it would
// free them a second time.
Window::~Window() {
    canvas_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Gives the canvas the renderer's size in pixels, not the window's in desktop units. If SDL cannot
// tell, the canvas keeps the size it had.
void Window::updateOutputSize() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) == 0) {
        canvas_->setOutputSize(width, height);
    }
}

// Goes from window units to output pixels and then to the canvas's logical units. In a window 540
// wide with an output of 1080 pixels, x = 100 becomes pixel 200 before toLogical(). A window side
// of 0 uses a factor of 1 instead of dividing by zero.
Vec2 Window::fromWindow(float x, float y) const {
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
    const float toPixelsX =
        windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1;
    const float toPixelsY =
        windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1;
    return canvas_->toLogical({x * toPixelsX, y * toPixelsY});
}

std::vector<InputEvent> Window::pollEvents() {
    std::vector<InputEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // An empty std::function throws when called, so its presence is tested first.
        if (eventFilter_ && eventFilter_(event)) {
            continue;
        }
        translate(event, events);
    }
    return events;
}

// Appends to out and leaves what is already there. It also changes the window's own state: the
// quit flag, the canvas's size and the active finger.
void Window::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
    case SDL_QUIT:
        // Only sets a flag; no event goes to out, so the caller learns of it through
        // quitRequested().
        quitRequested_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            out.push_back(InputEvent::back());
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // A software renderer draws on a screen made anew, even at the same size.
            canvas_->forgetScreen();
            // Must come before the event is built, which carries the logical size that follows
            // from the new output.
            updateOutputSize();
            out.push_back(InputEvent::resize(canvas_->logicalSize()));
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // A reset loses what was drawn into render targets, so a frame kept from before it cannot
        // be used again.
        canvas_->forgetKeptFrame();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDL_Scancode code = event.key.keysym.scancode;
        const bool isBack = code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK;
        if (isBack) {
            // One back per press: the release and the repeats of a held key yield nothing, so
            // holding Escape does not run back through several screens.
            if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
                out.push_back(InputEvent::back());
            }
        } else if (event.key.repeat == 0) {
            // The name comes from the key symbol, which follows the keyboard layout, while the
            // back keys above are recognised by their physical position.
            out.push_back(
                InputEvent::keyEvent(event.type == SDL_KEYDOWN ? Kind::KeyPress : Kind::KeyRelease,
                                     SDL_GetKeyName(event.key.keysym.sym)));
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Leaves out mouse events that SDL made from touches, as the finger cases below already
        // report those, and the buttons other than the left.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            out.push_back(InputEvent::pointer(
                event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerPress : Kind::PointerRelease,
                fromWindow(static_cast<float>(event.button.x),
                           static_cast<float>(event.button.y))));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            out.push_back(InputEvent::pointer(Kind::PointerMove,
                                              fromWindow(static_cast<float>(event.motion.x),
                                                         static_cast<float>(event.motion.y))));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const std::int64_t finger = event.tfinger.fingerId;
        // The first finger down becomes the pointer; a second one finds the place taken.
        if (event.type == SDL_FINGERDOWN && !activeFinger_) {
            activeFinger_ = finger;
        }
        // An empty optional differs from every id, so a motion or lift without an active finger is
        // dropped here as well.
        if (activeFinger_ != finger) {
            break;
        }
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        // SDL gives touch positions as fractions of the window: 0.5 in a window 540 wide is 270,
        // which fromWindow() then treats like a mouse position.
        const Vec2 position = fromWindow(event.tfinger.x * static_cast<float>(width),
                                         event.tfinger.y * static_cast<float>(height));
        const Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerPress
                          : event.type == SDL_FINGERUP ? Kind::PointerRelease
                                                       : Kind::PointerMove;
        out.push_back(InputEvent::pointer(kind, position));
        if (event.type == SDL_FINGERUP) {
            // Freed only after the release is reported. A finger still resting on the screen does
            // not take over; the next one to come down does.
            activeFinger_.reset();
        }
        break;
    }
    default:
        break;
    }
}

// In full screen the window's own size is the display's, so the remembered windowed_ size is
// returned instead.
Window::Placement Window::placement() const {
    Placement now = windowed_;
    now.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!now.fullscreen) {
        SDL_GetWindowSize(window_, &now.width, &now.height);
    }
    return now;
}

// The inner max keeps the upper bound from falling below the lower, which std::clamp does not
// allow. On a display 1920 wide, 2500 becomes 1920 and 50 becomes 100; on one 80 wide the result
// is 100.
Window::Placement Window::heldWithin(Placement wanted, int displayWidth, int displayHeight) {
    wanted.width = std::clamp(wanted.width, SMALLEST_SIDE, std::max(SMALLEST_SIDE, displayWidth));
    wanted.height =
        std::clamp(wanted.height, SMALLEST_SIDE, std::max(SMALLEST_SIDE, displayHeight));
    return wanted;
}

void Window::place(const Placement& wanted) {
    if (!placesItself()) {
        return;
    }
    // Leaves full screen first, so that the size and position below apply to the ordinary window;
    // full screen is entered again at the end if wanted.
    setFullscreen(false);
    // Starts as the wanted size, so that with no display found only the lower limit has an effect.
    SDL_Rect usable{0, 0, wanted.width, wanted.height};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0) {
        SDL_GetDisplayUsableBounds(display, &usable);
    }
    const Placement held = heldWithin(wanted, usable.w, usable.h);
    SDL_SetWindowSize(window_, held.width, held.height);
    // A negative index means that SDL did not find the display; the window is then centred on the
    // first.
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(display, 0)),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(display, 0)));
    windowed_ = held;
    setFullscreen(wanted.fullscreen);
}

void Window::setFullscreen(bool fullscreen) {
    if (!placesItself()) {
        return;
    }
    // The FULLSCREEN_DESKTOP mask includes the bit of ordinary full screen, so either kind counts
    // as full screen here.
    const bool now = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (now == fullscreen) {
        return;
    }
    if (fullscreen) {
        // Has to be read before the switch, after which SDL would report the full-screen size.
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        report(fullscreen ? "cannot go full screen" : "cannot leave full screen");
    } else if (!fullscreen && windowed_.width > 0 && windowed_.height > 0) {
        // Not every window manager gives the window its old size back by itself.
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    }
}

void Window::present() {
    // The canvas may still hold drawing back; flushed after the present, it would miss this frame.
    canvas_->flush();
    SDL_RenderPresent(renderer_);
}

// Call it after drawing and before present(), since a renderer's back buffer need not keep its
// contents once presented.
bool Window::saveScreenshot(const std::filesystem::path& file) {
    canvas_->flush();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // The same pixel format as in the read below, so the rows can be copied straight into the
    // surface, spaced by its pitch.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr) {
        report("cannot make a screenshot surface");
        return false;
    }
    bool saved = false;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                             surface->pitch) != 0) {
        report("cannot read the frame");
    } else if (IMG_SavePNG(surface, file.string().c_str()) != 0) {
        console::printLine("Window: cannot write \"" + file.string() + "\": " + IMG_GetError());
    } else {
        saved = true;
    }
    // Reached on success and on both failures, so the surface is freed each time.
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace numbleap
