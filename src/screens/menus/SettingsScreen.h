#pragma once

#include "core/Global.h"
#include "screens/shell/Screen.h"

#include <cstdint>

namespace numbleap {

class Button;
class HeadingPanel;
class Label;
class Panel;
class Slider;

// The settings: the volumes of the music and of the sounds, each in steps from 0 (silent) to 5,
// and the ways to the profiles and to the options.
class SettingsScreen : public Screen {
public:
    static constexpr int MAX_VOLUME = static_cast<int>(Global::MAX_MUSIC_VOLUME);

    explicit SettingsScreen(ScreenContext& context);

    void _on_Slider_value_changed(double value);
    void _on_SoundSlider_value_changed(double value);
    void _on_Profiles_pressed();
    void _on_Options_pressed();
    void _on_Back_pressed();

protected:
    void layoutChildren() override;

private:
    // A volume's name, its step as text and its slider.
    struct VolumeRow {
        Label* name = nullptr;
        Label* value = nullptr;
        Slider* slider = nullptr;
    };
    VolumeRow addVolumeRow(const char* name, std::int64_t volume);
    // Lays out a row from its top and gives the top of what comes after it.
    static float placeRow(const VolumeRow& row, float top);
    static void showVolume(const VolumeRow& row, int volume);

    Panel* panel_ = nullptr;
    VolumeRow music_;
    VolumeRow sound_;
    Button* profilesButton_ = nullptr;
    // To the second page: less motion and text size.
    Button* optionsButton_ = nullptr;
    Button* backButton_ = nullptr;
    HeadingPanel* heading_ = nullptr;
};

} // namespace numbleap
