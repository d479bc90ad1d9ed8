#pragma once

#include "screens/shell/Screen.h"

#include <vector>

namespace numbleap {

class Button;
class Checkbox;
class HeadingPanel;
class Panel;
class ThemedButton;
class VerticalBox;

// The second page of the settings: less motion, the colour-blind palette and larger text.
// Each change is stored in the savegame and applied at once, to this screen as well.
class OptionsScreen : public Screen {
public:
    explicit OptionsScreen(ScreenContext& context);

    void _on_Motion_toggled(bool reduced);
    void _on_Palette_toggled(bool colorBlind);
    void _on_TextSize_pressed(double scale);
    void _on_Back_pressed();

protected:
    void layoutChildren() override;

private:
    void showTextScale();

    Panel* panel_ = nullptr;
    VerticalBox* rows_ = nullptr;
    Checkbox* motion_ = nullptr;
    Checkbox* palette_ = nullptr;
    std::vector<ThemedButton*> textSizes_;
    Button* backButton_ = nullptr;
    HeadingPanel* heading_ = nullptr;
};

} // namespace numbleap
