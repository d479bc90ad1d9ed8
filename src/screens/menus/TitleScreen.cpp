/*
 * Shows the game's name above one of two menus, the main one or the arcade modes. Both are built
 * in the constructor, and the route's "view" decides which is visible. A press passes the button's
 * type to _on_Button_pressed(), which turns it into a route. Switching menus is a route change
 * too, so the visibility is not touched again after construction.
 */
#include "screens/menus/TitleScreen.h"

#include "core/Route.h"
#include "screens/widgets/MenuStyle.h"
#include "screens/widgets/ThemedButton.h"
#include "services/Services.h"
#include "ui/Label.h"

#include <algorithm>

namespace numbleap {

namespace {

constexpr float WIDTH = 1080;
constexpr Vec2 BUTTON_SIZE{640, 140};
constexpr float BUTTON_GAP = 34;
constexpr float LOGO_HEIGHT = 230;
constexpr Color LOGO_COLOR{0xff, 0xf4, 0xd6, 255};

} // namespace

TitleScreen::TitleScreen(ScreenContext& context) : Screen(context) {
    logo_ = &emplace<Label>("Numbleap", FontStyle{"bold", 180}, LOGO_COLOR);
    logo_->setAlign(TextAlign::Centre, VerticalAlign::Centre);
    tagline_ = &emplace<Label>("Leap through the numbers!", FontStyle{"medium", 60});
    tagline_->setAlign(TextAlign::Centre, VerticalAlign::Centre);

    // Invisible, over the logo: ten presses in one visit toggle the developer cheat.
    ButtonStyles clear;
    devModeButton_ = &emplace<Button>("", FontStyle{"bold", 50}, clear);
    devModeButton_->pressed.connect(*this, [this] { _on_DevMode_pressed(); });

    // The first string of each entry is its type and must match a case in _on_Button_pressed();
    // the second is only the text shown.
    mainMenu_ = &buildMenu({{"journey", "Journey", true},
                            {"modes", "Arcade", false},
                            {"store", "Store", false},
                            {"achievements", "Achievements", false},
                            {"stats", "Stats", false},
                            {"settings", "Settings", false}});
    arcadeMenu_ = &buildMenu({{"countdown", "Countdown", true},
                              {"gauntlet", "Gauntlet", true},
                              {"sudden death", "Sudden Death", true},
                              {"back", "Back", false}});
    // Every route change builds a new title, so the route it is built for picks its menu.
    const Json view = services().history.currentRoute().get("view");
    // A route with no view, or one that is not a string, gives the main menu.
    const bool arcade = view.is_string() && view.get<std::string>() == "arcade";
    mainMenu_->setVisible(!arcade);
    arcadeMenu_->setVisible(arcade);
}

Node& TitleScreen::buildMenu(const std::vector<MenuButton>& buttons) {
    auto& menu = emplace<Node>();
    float y = 0;
    for (const MenuButton& entry : buttons) {
        auto& button =
            menu.emplace<ThemedButton>(services().data, std::string(entry.text), entry.emphasize);
        button.setPosition({(WIDTH - BUTTON_SIZE.x) / 2, y});
        button.setSize(BUTTON_SIZE);
        // The type is captured by itself, since entry refers into a list that is gone soon after
        // this call, long before a press.
        button.pressed.connect(*this, [this, type = entry.type] { _on_Button_pressed(type); });
        y += BUTTON_SIZE.y + BUTTON_GAP;
    }
    // The loop adds a gap after the last button too, and it is taken off here. Six buttons give 6
    // * 174 - 34 = 1010 and four give 662. The list must not be empty, or the height would be
    // negative.
    menu.setSize({WIDTH, y - BUTTON_GAP});
    return menu;
}

bool TitleScreen::showsArcadeMenu() const {
    return arcadeMenu_->visible();
}

void TitleScreen::layoutChildren() {
    const float height = size().y;
    // The logo sits in the upper part of the sky, the menu below the middle.
    const float logoTop = std::max(menu_style::HEADING_TOP + 60, height * 0.12f);
    logo_->setPosition({0, logoTop});
    logo_->setSize({WIDTH, LOGO_HEIGHT});
    tagline_->setPosition({0, logoTop + LOGO_HEIGHT});
    tagline_->setSize({WIDTH, 80});
    // Given the logo's top and height, so that the two stay aligned; 760 wide, it starts at 160.
    devModeButton_->setPosition({(WIDTH - 760) / 2, logoTop});
    devModeButton_->setSize({760, LOGO_HEIGHT});

    const float menuTop = logoTop + LOGO_HEIGHT + 150;
    const float bottom = height - menu_style::BOTTOM_MARGIN;
    for (Node* menu : {mainMenu_, arcadeMenu_}) {
        // The room left between the menu and the bottom margin; a third of it goes above the menu,
        // so 300 spare units move it down by 100. When the menu is taller than the room, the clamp
        // keeps it at menuTop, clear of the tagline, and it runs past the margin instead.
        const float spare = std::max(0.0f, bottom - menuTop - menu->size().y);
        menu->setPosition({0, menuTop + spare / 3});
    }
}

// A type that matches no case does nothing. The arcade menu has the title's own path and differs
// only by its view, so "back" leaves it by assigning "/" without one.
void TitleScreen::_on_Button_pressed(std::string_view type) {
    History& history = services().history;
    if (type == "journey") {
        history.assign("/journey");
    } else if (type == "modes") {
        history.assign("/", Json{{"view", "arcade"}});
    } else if (type == "store") {
        history.assign("/store");
    } else if (type == "achievements") {
        history.assign("/achievements");
    } else if (type == "stats") {
        history.assign("/stats");
    } else if (type == "settings") {
        history.assign("/settings");
    } else if (type == "countdown") {
        history.assign("/arcade/countdown");
    } else if (type == "gauntlet") {
        history.assign("/arcade/gauntlet");
    } else if (type == "sudden death") {
        history.assign("/arcade/suddenDeath");
    } else if (type == "back") {
        history.assign("/");
    }
}

void TitleScreen::_on_DevMode_pressed() {
    // Each press is only passed on; this screen keeps no count.
    services().global.devMode();
}

} // namespace numbleap
