#pragma once

#include "core/Global.h"
#include "screens/shell/Screen.h"

namespace numbleap {

class Button;
class Label;
class Panel;
class Slider;

// The settings: the music volume in steps from 0 (silent) to 5, and the ways to the profiles and
// to the options.
class SettingsScreen : public Screen {
public:
    static constexpr int MAX_VOLUME = static_cast<int>(Global::MAX_MUSIC_VOLUME);

    explicit SettingsScreen(ScreenContext& context);

    void _on_Slider_value_changed(double value);
    void _on_Profiles_pressed();
    void _on_Options_pressed();
    void _on_Back_pressed();

protected:
    void layoutChildren() override;

private:
    void showVolume(int volume);

    Panel* panel_ = nullptr;
    Label* musicLabel_ = nullptr;
    Label* volumeLabel_ = nullptr;
    Slider* slider_ = nullptr;
    Button* profilesButton_ = nullptr;
    // To the second page: less motion and text size.
    Button* optionsButton_ = nullptr;
    Button* backButton_ = nullptr;
};

} // namespace numbleap
