/*
 * Offers up to four buttons and holds the scene tree paused while the player chooses. The
 * constructor builds all the buttons; enterTree() then reads the current route to hide the reset
 * or show it and to word the first button and the heading. Each button carries a short type string
 * to _on_Button_pressed(), which lifts the pause and then navigates. exitTree() covers the ways
 * out that pass no button.
 */
#include "screens/menus/PauseScreen.h"

#include "core/Route.h"
#include "screens/widgets/ButtonWrapper.h"
#include "screens/widgets/HeadingPanel.h"
#include "screens/widgets/MenuStyle.h"
#include "screens/widgets/ThemedButton.h"
#include "services/Services.h"
#include "ui/Label.h"
#include "ui/SceneTree.h"

#include <string>

namespace numbleap {

namespace {

constexpr float WIDTH = 1080;
constexpr Vec2 BUTTON_SIZE{640, 150};
constexpr float BUTTON_GAP = 40;
constexpr const char* PAUSE_ROUTE = "/pause";

ButtonStyles glassStyles() {
    constexpr float RADIUS = 20;
    const BoxStyle normal{menu_style::GLASS, RADIUS, 3, menu_style::GLASS_BORDER, WHITE};
    const BoxStyle lit{menu_style::GLASS_LIGHT, RADIUS, 3, WHITE, WHITE};
    return {normal, lit, lit, normal};
}

} // namespace

PauseScreen::PauseScreen(ScreenContext& context)
    : Screen(context), heading_(&emplace<HeadingPanel>("Paused", "Take a breather")) {
    // The first string of each call must match a case in _on_Button_pressed(). The texts and the
    // icon of the first button are provisional, as enterTree() sets them for the kind of pause.
    back_ = &addButton("back", "Back", "arrow-left", true);
    reset_ = &addButton("reset", "Restart level", "refresh", false);
    main_ = &addButton("main", "Main menu", "home", false);
    settings_ = &addButton("settings", "Settings", "cog", false);
}

ButtonWrapper& PauseScreen::addButton(std::string_view type, std::string text, std::string icon,
                                      bool emphasize) {
    auto& button = emplace<ButtonWrapper>(
        std::move(text), std::move(icon),
        emphasize ? ThemedButton::emphasizedStyles(services().data) : glassStyles());
    // The handler keeps the view, not a copy of the characters, so type must outlive the button.
    // The string literals passed by the constructor do.
    button.pressed.connect(*this, [this, type] { _on_Button_pressed(type); });
    return button;
}

void PauseScreen::enterTree() {
    Screen::enterTree();
    setPaused(true);
    const Json type = services().history.currentRoute().get("type");
    // A route without a type, or with one that is not a string, counts as the menu kind; the test
    // comes first so that get() only meets a string.
    levelPause_ = type.is_string() && type.get<std::string>() == "pauseLevel";
    reset_->setVisible(levelPause_);
    back_->setButtonText(levelPause_ ? "Resume" : "Back");
    back_->setButtonIcon(levelPause_ ? "play" : "arrow-left");
    heading_->line().setText(levelPause_ ? "Your level waits for you" : "Take a breather");
    requestLayout();
}

// Relies on the history already naming the next route when the screen leaves the tree.
void PauseScreen::exitTree() {
    // Left by the platform's back request, or any way but a button: the game must not stay
    // paused behind the next screen. Another pause screen in this one's place keeps it paused.
    if (!services().history.currentRoute().isMatch(PAUSE_ROUTE)) {
        setPaused(false);
    }
}

void PauseScreen::setPaused(bool paused) {
    // Outside a tree there is nothing to pause, and the call does nothing.
    if (tree()) {
        tree()->setPaused(paused);
    }
}

void PauseScreen::_on_Button_pressed(std::string_view type) {
    setPaused(false);
    History& history = services().history;
    if (type == "back") {
        history.back();
    } else if (type == "main") {
        history.replace("/");
    } else if (type == "reset") {
        // Going back comes first so that the level's route is current again; the reload then
        // rebuilds the level from the reset store, not this pause screen.
        history.back();
        services().levelStore.resetLevel();
        history.reload();
    } else if (type == "settings") {
        history.assign("/settings");
    }
}

void PauseScreen::layoutChildren() {
    float y = heading_->bottom() + 140;
    for (ButtonWrapper* button : {back_, reset_, main_, settings_}) {
        // A hidden button takes no room. Buttons lie 190 apart, so without the reset the main menu
        // button moves up from 380 below the first to 190.
        if (!button->visible()) {
            continue;
        }
        button->setSize(BUTTON_SIZE);
        button->setPosition({(WIDTH - BUTTON_SIZE.x) / 2, y});
        y += BUTTON_SIZE.y + BUTTON_GAP;
    }
}

} // namespace numbleap
