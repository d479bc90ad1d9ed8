#pragma once

#include "base/Subscriber.h"

#include <filesystem>

union SDL_Event;
struct ImGuiContext;

namespace numbleap {

class Canvas;
class DevTools;
class Window;

// Draws the developer panel with Dear ImGui, straight to the window's renderer over the game's
// frame, while the panel is shown. It takes the window's events first: the pointer while it is
// over the panel, and the keyboard while a text field has it.
class DevPanelView : public Subscriber {
public:
    // The panel's width in window points at a window 960 points high; it grows with the window.
    static constexpr float PANEL_WIDTH = 430;
    static constexpr float REFERENCE_HEIGHT = 960;
    static constexpr float FONT_SIZE = 13;

    // The icons of the editor's buttons come from the icon font among the assets.
    DevPanelView(Window& window, DevTools& devTools, const std::filesystem::path& assetsDir);
    DevPanelView(const DevPanelView&) = delete;
    DevPanelView& operator=(const DevPanelView&) = delete;
    ~DevPanelView() override;

    // True when the panel keeps the event from the game.
    bool handleEvent(const SDL_Event& event);
    // Draws the panel over what the canvas has drawn of this frame.
    void render();

private:
    void drawPanel(float width, float height);
    void drawMainPage();
    void drawInspector();
    void drawHistory();

    Window& window_;
    DevTools& devTools_;
    ImGuiContext* context_ = nullptr;
    float scale_ = 1;
};

} // namespace numbleap
