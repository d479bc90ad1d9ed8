#pragma once

#include "platform/Canvas.h"
#include "platform/InputEvent.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace numbleap {

// The game's window with its renderer and canvas. Headless, it is a window of SDL's dummy video
// driver drawn by the software renderer, needing no display; otherwise a real resizable window
// drawn with vsync.
// One window lives at a time: it starts SDL's video and ends it.
class Window {
public:
    struct Settings {
        bool headless = false;
        int width = 540;
        int height = 960;
        std::filesystem::path assetsDir;
        std::string title = "Numbleap";
    };

    // Null, with a console line, when SDL cannot give a window or a renderer.
    static std::unique_ptr<Window> open(const Settings& settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Canvas& canvas() { return *canvas_; }
    bool headless() const { return headless_; }
    // Whether present() waits for the display; without it the frame loop paces itself.
    bool hasVsync() const { return vsync_; }

    // Takes the events that arrived since the last call, in logical units, in their order.
    std::vector<InputEvent> pollEvents();
    // Sees every SDL event before the game does; an event for which it answers true is kept from
    // the game (the developer panel takes the pointer while it is over the panel).
    using EventFilter = std::function<bool(const SDL_Event&)>;
    void setEventFilter(EventFilter filter) { eventFilter_ = std::move(filter); }

    SDL_Window* sdlWindow() const { return window_; }
    // True once the system asked the game to end (a signal, the session ending); the close
    // button is a back request instead.
    bool quitRequested() const { return quitRequested_; }

    void present();
    // Writes what was drawn since the last present as a PNG; false, with a console line, when it
    // cannot.
    bool saveScreenshot(const std::filesystem::path& file);

    // The player's arrangement of a desktop window. The size is the window's outside full screen,
    // in the desktop's units; full screen covers the display the window is on.
    struct Placement {
        int width = 0;
        int height = 0;
        bool fullscreen = false;
    };
    // Whether the game sizes its window itself: on a desktop it does; a page's canvas follows
    // the page, and there these calls do nothing.
    static bool placesItself();
    Placement placement() const;
    // Gives the window the size, held within the display it is on, and full screen or not.
    void place(const Placement& placement);
    void setFullscreen(bool fullscreen);
    // A size held within a display's usable area (the desktop less its panels) and to the least
    // that a window may be.
    static Placement heldWithin(Placement wanted, int displayWidth, int displayHeight);
    static constexpr int SMALLEST_SIDE = 100;

    // Turns one SDL event into the game's events (none for most); public for tests.
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);

private:
    Window(SDL_Window* window, SDL_Renderer* renderer, bool headless,
           const std::filesystem::path& assetsDir);
    void updateOutputSize();
    // A window position (mouse, or a touch scaled to the window) in logical units.
    Vec2 fromWindow(float x, float y) const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool headless_;
    std::unique_ptr<Canvas> canvas_;
    bool vsync_ = false;
    bool quitRequested_ = false;
    EventFilter eventFilter_;
    // The finger that acts as the pointer; the others are ignored until it lifts.
    std::optional<std::int64_t> activeFinger_;
    // The size outside full screen, kept while the window covers the display.
    Placement windowed_;
};

} // namespace numbleap
