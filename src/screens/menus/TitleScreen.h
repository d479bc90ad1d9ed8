#pragma once

#include "screens/shell/Screen.h"

#include <string>
#include <string_view>
#include <vector>

namespace numbleap {

class Button;
class Label;

// The game's home: the main menu, or the arcade menu when the route's "view" is "arcade". The
// logo doubles as the hidden developer button (DevMode).
class TitleScreen : public Screen {
public:
    explicit TitleScreen(ScreenContext& context);

    // What the button of a type does ("journey", "modes", ... "back").
    void _on_Button_pressed(std::string_view type);
    void _on_DevMode_pressed();

    bool showsArcadeMenu() const;

protected:
    void layoutChildren() override;

private:
    struct MenuButton {
        std::string_view type;
        std::string_view text;
        bool emphasize;
    };
    Node& buildMenu(const std::vector<MenuButton>& buttons);

    Label* logo_ = nullptr;
    Label* tagline_ = nullptr;
    Button* devModeButton_ = nullptr;
    Node* mainMenu_ = nullptr;
    Node* arcadeMenu_ = nullptr;
};

} // namespace numbleap
