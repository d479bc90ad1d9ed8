#pragma once

#include "screens/shell/Screen.h"

#include <string_view>

namespace numbleap {

class ButtonWrapper;
class HeadingPanel;

// The pause screen, in two kinds by the route's "type": "pauseLevel", opened from a level, offers
// "Resume" and a reset of the level; "menu", opened from the heading bar, offers "Back". Both
// lead to the title screen and the settings. The game is paused from the screen's setup until
// one of its buttons is pressed, or the screen is left any other way.
class PauseScreen : public Screen {
public:
    explicit PauseScreen(ScreenContext& context);

    // "back", "reset", "main" or "settings".
    void _on_Button_pressed(std::string_view type);

    bool isLevelPause() const { return levelPause_; }
    ButtonWrapper& backButton() { return *back_; }
    ButtonWrapper& resetButton() { return *reset_; }
    ButtonWrapper& mainButton() { return *main_; }
    ButtonWrapper& settingsButton() { return *settings_; }

protected:
    void enterTree() override;
    void exitTree() override;
    void layoutChildren() override;

private:
    ButtonWrapper& addButton(std::string_view type, std::string text, std::string icon,
                             bool emphasize);
    void setPaused(bool paused);

    HeadingPanel* heading_;
    ButtonWrapper* back_;
    ButtonWrapper* reset_;
    ButtonWrapper* main_;
    ButtonWrapper* settings_;
    bool levelPause_ = false;
};

} // namespace numbleap
