/*
 * Runs a Dear ImGui context of its own on the game's window and renderer. The window's event
 * filter feeds handleEvent, which passes events to ImGui and tells whether the game may have them;
 * render then builds and draws one ImGui frame over the game's. What is shown is read from
 * DevTools each frame, and presses go back to it or to the objects it holds. Each entry point
 * makes this context current first, because ImGui works on one global context.
 */
#include "dev/DevPanelView.h"

#include "dev/DevTools.h"
#include "dev/DifficultyEditorView.h"
#include "dev/ImGuiFields.h"
#include "platform/FileStore.h"
#include "platform/Window.h"

#include <SDL.h>
#include <algorithm>
#include <functional>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

namespace numbleap {

namespace {

// Releases always reach the game too, so that a press it saw is never left without its release.
bool isPointerEvent(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEWHEEL ||
           type == SDL_FINGERDOWN || type == SDL_FINGERMOTION;
}

bool isKeyboardEvent(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT ||
           type == SDL_TEXTEDITING;
}

} // namespace

DevPanelView::DevPanelView(Window& window, DevTools& devTools,
                           const std::filesystem::path& assetsDir)
    : window_(window), devTools_(devTools) {
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // The panel keeps no layout file in the player's folders.
    io.IniFilename = nullptr;
    ImGui::StyleColorsDark();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.sdlWindow(), &width, &height);
    // Taken once, from the height at construction: 1440 points give 1.5, while 720 would give 0.75
    // and is held at 1, so that the panel never shrinks below its base size.
    scale_ = std::max(1.0F, static_cast<float>(height) / REFERENCE_HEIGHT);
    ImGui::GetStyle().ScaleAllSizes(scale_);
    io.FontGlobalScale = scale_;
    // Font Awesome's icons merged into the panel's font, for the editor's icon buttons.
    io.Fonts->AddFontDefault();
    const std::filesystem::path icons = assetsDir / "fonts" / "fontawesome-webfont.ttf";
    // Without the icon file the panel still works with the default font alone.
    if (FileStore::exists(icons)) {
        // Pairs of first and last code point, ended by 0. It is static because ImGui keeps only
        // the pointer and reads the range later, when the font atlas is built.
        static const ImWchar ICON_RANGE[] = {0xf000, 0xf2e0, 0};
        ImFontConfig merged;
        // Merging adds the glyphs to the font added just before, so AddFontDefault has to come
        // first.
        merged.MergeMode = true;
        merged.GlyphMinAdvanceX = FONT_SIZE;
        io.Fonts->AddFontFromFileTTF(icons.string().c_str(), FONT_SIZE, &merged, ICON_RANGE);
    }
    ImGui_ImplSDL2_InitForSDLRenderer(window_.sdlWindow());
    ImGui_ImplSDLRenderer_Init(window_.canvas().renderer());
    // Set last: handleEvent hands events to the SDL backend, which has to be initialised by then.
    window_.setEventFilter([this](const SDL_Event& event) { return handleEvent(event); });
}

DevPanelView::~DevPanelView() {
    // The filter holds this view's pointer, so it goes first. The two backends are then shut down
    // while the context they belong to still exists.
    window_.setEventFilter({});
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
}

bool DevPanelView::handleEvent(const SDL_Event& event) {
    if (!devTools_.isShown()) {
        return false;
    }
    ImGui::SetCurrentContext(context_);
    // ImGui sees each event while the panel is shown, also those that the game gets as well; the
    // result below only decides whether the game is kept from it. The two flags come from ImGui's
    // latest frame.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    return (isPointerEvent(event.type) && io.WantCaptureMouse) ||
           (isKeyboardEvent(event.type) && io.WantTextInput);
}

void DevPanelView::render() {
    if (!devTools_.isShown()) {
        return;
    }
    ImGui::SetCurrentContext(context_);
    // The backends start their frame before ImGui does. The SDL backend sets the display size too,
    // so the sizes below are written after its call and before ImGui::NewFrame reads them.
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The renderer's own size: a window without OpenGL reports no drawable size of its own.
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(window_.sdlWindow(), &width, &height);
    SDL_GetRendererOutputSize(window_.canvas().renderer(), &pixelWidth, &pixelHeight);
    // Guards the divisions below, and leaves before ImGui::NewFrame so that no frame is begun
    // without being rendered.
    if (width <= 0 || height <= 0) {
        return;
    }
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // Pixels per window point: a window of 800 by 600 points with 1600 by 1200 pixels gives 2 both
    // ways.
    io.DisplayFramebufferScale =
        ImVec2(static_cast<float>(pixelWidth) / static_cast<float>(width),
               static_cast<float>(pixelHeight) / static_cast<float>(height));
    ImGui::NewFrame();
    // At a scale of 1.5 the panel is 645 points wide, or as wide as the window where that is less.
    drawPanel(std::min(PANEL_WIDTH * scale_, io.DisplaySize.x), io.DisplaySize.y);
    ImGui::Render();
    // The panel goes to the renderer directly, past the canvas, so the canvas is flushed first to
    // keep the game's frame underneath.
    window_.canvas().flush();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    window_.canvas().forgetScreen();
}

void DevPanelView::drawPanel(float width, float height) {
    // A slide of -1 puts the panel just outside the left edge and 0 in place; -0.5 at a width of
    // 430 gives x = -215.
    ImGui::SetNextWindowPos(ImVec2(devTools_.slide() * width, 0));
    ImGui::SetNextWindowSize(ImVec2(width, height));
    ImGui::Begin("Developer tools", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
    if (devTools_.backShown && ImGui::Button("< Back")) {
        devTools_._on_Back_pressed();
    }
    if (devTools_.welcomeShown) {
        ImGui::TextUnformatted("Developer tools");
        ImGui::Separator();
    }
    // Each page's buttons may change the page, so one page is drawn a frame.
    if (devTools_.mainPageShown) {
        drawMainPage();
    } else if (devTools_.inspectorShown) {
        drawInspector();
    } else if (devTools_.historyShown) {
        drawHistory();
    } else if (devTools_.difficultyShown) {
        DifficultyEditorView::draw(devTools_.manageDifficulty());
    }
    ImGui::End();
}

void DevPanelView::drawMainPage() {
    const ImVec2 full(-1, 0);
    // Holds the action of the pressed button until all buttons are drawn. Run at once, it could
    // change the page or levelActionsShown while this page is still being laid out.
    std::function<void()> pressed;
    if (ImGui::Button("Manage Difficulty", full)) {
        pressed = [this] { devTools_._on_ManageDifficulty_pressed(); };
    }
    if (ImGui::Button("Manage History", full)) {
        pressed = [this] { devTools_._on_ManageHistory_pressed(); };
    }
    if (ImGui::Button("Inspect Level Store", full)) {
        pressed = [this] { devTools_._on_InspectLevelStore_pressed(); };
    }
    LevelActions& actions = devTools_.levelActions();
    if (ImGui::Button("Unlock Modes", full)) {
        pressed = [&actions] { actions._on_UnlockModes_pressed(); };
    }
    if (devTools_.levelActionsShown) {
        ImGui::Separator();
        ImGui::TextUnformatted("Level");
        if (ImGui::Button("Regen Level", full)) {
            pressed = [&actions] { actions._on_RegenLevel_pressed(); };
        }
        if (ImGui::Button("Reset Level", full)) {
            pressed = [&actions] { actions._on_ResetLevel_pressed(); };
        }
        if (ImGui::Button("Skip Level", full)) {
            pressed = [&actions] { actions._on_SkipLevel_pressed(); };
        }
        if (ImGui::Button("Solve Equation", full)) {
            pressed = [&actions] { actions._on_SolveEquation_pressed(); };
        }
    }
    if (pressed) {
        pressed();
    }
}

void DevPanelView::drawInspector() {
    LevelStateReadout& inspector = devTools_.inspector();
    // Half of the height left, less 2.5 rows for a box's label, button and spacing. With 600
    // points left and rows of 20, each box gets 300 - 50 = 250, which leaves 100 for the rest.
    const float boxHeight =
        ImGui::GetContentRegionAvail().y * 0.5F - ImGui::GetFrameHeightWithSpacing() * 2.5F;
    ImGui::TextUnformatted("Saved state");
    imguiFields::textBox("##fileState", inspector.prevFileStateText, -1, boxHeight);
    if (ImGui::Button("Copy File State")) {
        inspector._on_CopyFileState_pressed();
    }
    ImGui::TextUnformatted("Input state");
    imguiFields::textBox("##state", inspector.prevStateText, -1, boxHeight);
    if (ImGui::Button("Copy State")) {
        inspector._on_CopyState_pressed();
    }
}

void DevPanelView::drawHistory() {
    HistoryManager& manager = devTools_.historyManager();
    const History& history = devTools_.gameHistory();
    manager.draw();
    ImGui::TextUnformatted("Routes, oldest first");
    if (ImGui::BeginListBox("##routes", ImVec2(-1, ImGui::GetTextLineHeightWithSpacing() * 8))) {
        for (std::size_t i = 0; i < history.size(); ++i) {
            // The same path can be in the stack more than once; the index keeps the ids of such
            // entries apart.
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(history.history[i].path.c_str(), i == manager.selectedIndex)) {
                manager.select(i);
            }
            ImGui::PopID();
        }
        ImGui::EndListBox();
    }
    imguiFields::textBox("##data", manager.selectedDataText(), -1,
                         ImGui::GetTextLineHeightWithSpacing() * 10);
    if (ImGui::Button("Trigger Back")) {
        manager._on_TriggerBack_pressed();
    }
    ImGui::SameLine();
    if (ImGui::Button("Go To")) {
        manager._on_GoTo_pressed();
    }
}

} // namespace numbleap
